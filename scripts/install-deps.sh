#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, and
# nothing when all are present. Uses sudo only when not run as root.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

missing=()
while read -r p; do
  p="${p%%#*}"
  p="${p//[[:space:]]/}"
  [ -n "$p" ] || continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done < "$here/packages.txt"

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || {
    echo "install-deps: missing packages (${missing[*]}) and no sudo to install them; run as root or install them first" >&2
    exit 1
  }
  SUDO=(sudo)
fi
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
