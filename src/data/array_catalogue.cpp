// Array catalogue of the main work array (constant data).
#include "data/array_catalogue.h"

namespace zanto {

const std::array<std::string_view, MXNAMS> kArrayCatalogue = {
    "        ", "        ", "        ", "        ", "        ",  // 1-5
    "        ", "        ", "        ", "        ", "        ",  // 6-10
    "MNPEX   ", "MXAFNP  ", "MNELNP  ", "MELNP   ", "MEQN    ",  // 11-15
    "NPSO    ", "MADOF   ", "MNT     ", "MOPTNP  ", "STATUS  ",  // 16-20
    "MELDIV  ", "MELEX   ", "MELTYP  ", "MELMAT  ", "MELLOC  ",  // 21-25
    "MELGEO  ", "MELHIN  ", "MELIMP  ", "MELSO   ", "MPMNPC  ",  // 26-30
    "MNPC    ", "MELECC  ", "MELPAS  ", "MELADD  ", "MELPRS  ",  // 31-35
    "MPMASS  ", "MATYP   ", "MEXMAT  ", "MASORT  ", "MEXSHP  ",  // 36-40
    "MSHPSO  ", "MGETYP  ", "MEXGEO  ", "MGESOR  ", "NBOUN   ",  // 41-45
    "MTCEQ   ", "MMCEQ   ", "MPMCEQ  ", "MELMOD  ", "MCOMB   ",  // 46-50
    "MLOADI  ", "MCNODI  ", "KMBSCR  ", "IEXNP   ", "MEXECC  ",  // 51-55
    "MEXLOC  ", "MEXTRA  ", "MEXIMP  ", "MIMPTY  ", "MIMPCT  ",  // 56-60
    "NDTRAN  ", "MEXLOA  ", "MPAR    ", "WAVMX   ", "MSHPAR  ",  // 61-65
    "MBRGRP  ", "MPBRDA  ", "MSHEBR  ", "MCHELM  ", "MNENOD  ",  // 66-70
    "MDL2NL  ", "MJNTDA  ", "MPILEX  ", "MNFNP   ", "MEVENT  ",  // 71-75
    "MNUNLO  ", "MMFAIL  ", "MPXTRA  ", "MMFOLD  ", "MMFC    ",  // 76-80
    "MFRACT  ", "MMFCO   ", "MPESEL  ", "MCYCL   ", "MPELHI  ",  // 81-85
    "PILREA  ", "MLSPEC  ", "RWDYNR  ", "MGLRES  ", "ICGRES  ",  // 86-90
    "TCOORD  ", "MEGR    ", "YLOC    ", "ELHIST  ", "MPMEGR  ",  // 91-95
    "ADMA    ", "TMAPA   ", "THAPA   ", "FRACPA  ", "TSHPCH  ",  // 96-100
    "WALOPR  ", "ICTEXT  ", "TGEPA   ", "TZYB    ", "TCRGEO  ",  // 101-105
    "SRSJNT  ", "HAPJNT  ", "ECC     ", "VELINI  ", "ZLOC    ",  // 106-110
    "RNTRAN  ", "HYDGEO  ", "MPETMP  ", "CLOADI  ", "DLOADI  ",  // 111-115
    "GLOADI  ", "TEMPI   ", "TIMPCT  ", "VELNP   ", "ACCNP   ",  // 116-120
    "UBALNP  ", "TIMPER  ", "RINDEF  ", "RSCPAR  ", "MSUTYP  ",  // 121-125
    "TSUGEO  ", "MLOADR  ", "MCNODR  ", "TLCOMB  ", "ICEGR   ",  // 126-130
    "BRDATA  ", "SHEDAT  ", "CLOADT  ", "        ", "TRLA    ",  // 131-135
    "DINIT   ", "DCUR    ", "BSO     ", "DBSO    ", "YSO     ",  // 136-140
    "DYSO    ", "CTRLOA  ", "LOAHST  ", "TIMHST  ", "LAMBDA  ",  // 141-145
    "LAMINC  ", "LAMBAC  ", "MEXHST  ", "TTCC    ", "MSORT   ",  // 146-150
    "TROT    ", "DULENG  ", "DUL     ", "UL      ", "RWL     ",  // 151-155
    "MELSUB  ", "MPSUB   ", "MESHPR  ", "DQL     ", "QL      ",  // 156-160
    "RWL2    ", "MPSUB2  ", "EKH     ", "RMASS   ", "RELPA   ",  // 161-165
    "TNMASS  ", "DLOADT  ", "TEMPT   ", "MATINV  ", "DUPL    ",  // 166-170
    "UPL     ", "DYNWA   ", "TDENT   ", "TIMPFO  ", "DYNA    ",  // 171-175
    "DYNV    ", "TELSUB  ", "ESKEL   ", "DYNAN   ", "DU      ",  // 176-180
    "U       ", "DREFF   ", "DR      ", "DR2     ", "R       ",  // 181-185
    "DRNO    ", "RNO     ", "REAC    ", "DREAC   ", "RDIINC  ",  // 186-190
    "RLOINC  ", "RDITRY  ", "RNOINC  ", "TK      ", "DUI     ",  // 191-195
    "TEIVEC  ", "TLSPEC  ", "TEIVNO  ", "TGLRES  ", "SMASS   ",  // 196-200
    "XUL     ", "XUS     ", "XDUL1   ", "XUL1    ", "XDUL2   ",  // 201-205
    "XUL2    ", "XDFL1   ", "XFL1    ", "XDFL2   ", "XFL2    ",  // 206-210
    "XDQ1    ", "XQ1     ", "XDQ2    ", "XQ2     ", "XEK1    ",  // 211-215
    "XEK2    ", "XEKA    ", "XEKB    ", "XDUPS   ", "XUPS    ",  // 216-220
    "XROTL   ", "XROTR   ", "XDEF1   ", "XDEF2   ", "XBSOM   ",  // 221-225
    "XDBSO   ", "XYSOM   ", "XDYSOM  ", "XEKHM   ", "MPARNT  ",  // 226-230
    "MNP2PI  ", "REXTRA  ", "MSCRA   ", "TSCRA   ", "TOTLOA  ",  // 231-235
    "TMIDU   ", "TMIDPL  ", "TMIDFO  ", "THIRES  ", "MSTRU   ",  // 236-240
    "TDIAG   ", "TSSSI   ", "PRESSI  ", "PRESST  ", "TUSFRA  ",  // 241-245
    "USJOIN  ", "MELACT  ", "TIMELC  ", "MELBUC  ", "TSEADA  ",  // 246-250
    "MPTAMD  ", "MPEVEC  ", "TAMD    ", "TDULE   ", "TULE    ",  // 251-255
    "TDFLE   ", "TFLE    ", "TDUPLE  ", "TUPLE   ", "TMIDYS  ",  // 256-260
    "TMIDBS  ", "TSCRA2  ", "CONLOA  ", "DISLOA  ", "SURLOA  ",  // 261-265
    "VOLMLO  ", "MLOTYP  ", "MSC     ", "MSOL    ", "TYSO    ",  // 266-270
    "TDYSO   ", "TBSO    ", "TDBSO   ", "MELNOD  ", "MEXDEP  ",  // 271-275
    "TMPDEP  ", "MATDEP  ", "EIGMOD  ", "EIGPER  ", "MELFIX  ",  // 276-280
    "MEXFIX  ", "TWLHYD  ", "MPMPPD  ", "MPPRDI  ", "PREDIS  ",  // 281-285
    "MPDOFS  ", "DRPDIS  ", "RPDIS   ", "RPVEL   ", "RPACC   ",  // 286-290
    "MPMPWL  ", "MPWALO  ", "SKIE    ", "SMIE    ", "ELK     ",  // 291-295
    "ICRPRE  ", "WALOTO  ", "DRPD    ", "WINPAR  ", "MPILE   ",  // 296-300
    "PILGEO  ", "PIL_DT  ", "SOILDA  ", "MEL2PI  ", "MPJIM   ",  // 301-305
    "MPDIV   ", "TJIM    ", "TDIV    ", "TRC     ", "TNROT   ",  // 306-310
    "MELINT  ", "PREAC   ", "TFLPRE  ", "UPRE    ", "ULPRE   ",  // 311-315
    "UPLPRE  ", "ACMENG  ", "MPDYNR  ", "MDYNR   ", "MSI     ",  // 316-320
    "MMMST   ", "MMSLV   ", "TSIKEY  ", "HITFOR  ", "MHITFO  ",  // 321-325
    "ICERES  ", "MELRES  ", "TELRES  ", "MJCD    ", "MPMJCD  ",  // 326-330
    "MPTJPD  ", "TJPD    ", "MSIREC  ", "TSIREC  ", "SPRDMP  ",  // 331-335
    "PRELFO  ", "MEVREC  ", "TEVREC  ", "PFPANG  ", "MPTJCR  ",  // 336-340
    "TJCR    ", "MSN2KN  ", "ICGRUP  ", "MPMGRP  ", "MMGRUP  ",  // 341-345
    "MPGNOD  ", "MMGNOD  ", "URES    ", "UMVAVG  ", "TMVAVG  ",  // 346-350
    "MSWAP   ", "AVGVEL  ", "MPIRRW  ", "ICNRES  ", "MNPRES  ",  // 351-355
    "TNPRES  ", "MNKEEP  ", "THYDMA  ", "MHYDMA  ", "REACNP  ",  // 356-360
    "MFATNP  ", "KMBLOA  ", "KMBLC   ", "CHKTMP  ", "HYCOTB  ",  // 361-365
    "MEXHYC  ", "CUMDLO  ", "SOILSU  ", "ICFILE  ", "MJNGAP  ",  // 366-370
    "SPRFRC  ", "MSOILN  ", "ELSTRA  ", "MPSTRA  ", "ICLOTY  ",  // 371-375
    "MNPC_0  ", "MPMNPC_0", "MELNP_0 ", "MNELNP_0", "MELGROUT",  // 376-380
    "MPLOADS ", "MLOANOS ", "MLOADTYP", "MPTLOA  ", "TLOA    ",  // 381-385
    "MJNTFORM", "XDATAJNT", "BOIMPDAT", "CFDSECT ", "MRISNODE",  // 386-390
    "USERMASS", "ELMBUOY ", "COGMASS ", "ICERRFIL", "MJNTOPT ",  // 391-395
    "VQZ_RDIS", "MELPART ", "MPARTINF", "ICPARTID", "MIPPAR  ",  // 396-400
    "MPMIPPAR", "TIPRES  ", "MPTIPRES", "ICIRES  ", "C0DAMP  ",  // 401-405
    "ELDAMP  ", "MPELDAMP", "SCIE    ", "COEFFS  ", "ELMCOEFF",  // 406-410
    "DRDAMP  ", "MPWILO  ", "MPMPWILO", "WILOPR  ", "WILOTO  ",  // 411-415
    "MBLADE  ", "TBLADE  ", "MPMBLADE", "MPTBLADE", "WMILLDAT",  // 416-420
    "MEL2BLAD", "MPERES  ", "TROT_INI", "MELTRANS", "MLOCNMAS",  // 421-425
    "MPDMPDEP", "DAMPDEP ", "DYNVPRE ", "TKBCK   ", "TKPRE   ",  // 426-430
    "PILGRDAT", "CTRLDATA", "MPMPICLO", "MPICELOA", "TICELOAD",  // 431-435
    "ELICEHIT", "TICELOTO", "TNROTMNT", "EIGENPAR", "MXWAMXLO",  // 436-440
    "MXWIMXLO", "WINMX   ", "MWELDLIN", "MELWELD ", "MPF2S   ",  // 441-445
    "F2S     ", "MPF2SDAT", "F2SDATA ", "RHSIDE  ", "MPA2S   ",  // 446-450
    "A2S     ", "MELDAMP ", "MEXDAMP ", "DAMPDATA", "MHOT    ",  // 451-455
    "MPMEDC  ", "MEDC    ", "MLINP   ", "MNELED  ", "MELED   ",  // 456-460
    "TNROTBCK", "MWLELM  ", "MPMWLELM", "C0DMPPRE", "ESKEL0  ",  // 461-465
    "WGHTDATA", "TMOVMASS", "MMOVMASS", "MEXMAG  ", "MPMAGDAT",  // 466-470
    "TMAGDAT ", "ACCFIELD", "MACCF_LC", "OCCURS  ", "OCC_PACK",  // 471-475
    "DYNA_AVG", "STRUMASS", "WAVE_TS ", "STORTIME", "STORVEL ",  // 476-480
    "STORACC ", "STORWAVE", "MSTOSWAP", "MSTORNNP", "HISTTIME",  // 481-485
    "HISTWAVE", "HISTVEL ", "HISTACC ", "MEMBIMP ", "BUCKINFO",  // 486-490
    "PILEOPT ", "MPILEOPT", "PILECAP ", "TFLELOC ", "X_ELMASS",  // 491-495
    "X_SOILDA", "MFRACT2 ", "CONNRES ", "MPDTYP  ", "MPRAORW ",  // 496-500
    "RAORW   ", "MVESSNOD", "VESSDIR ", "MVESSELM", "SCALEJNT",  // 501-505
    "MPMPPH  ", "MPPHST  ", "PRSHST  ", "REACRES ", "MPILEHD ",  // 506-510
    "PILEINFO", "MELDAMG ", "ELMDAMG ", "DAMDEF  ", "MDAMDEF ",  // 511-515
    "VESSPOS ", "MSOILMAT", "TCOORD_0", "MPKINCOR", "TKINCORR",  // 516-520
    "TCORRKIN", "MSURFIMP", "TSURFIMP", "M_AUXELM", "T_AUXELM",  // 521-525
    "RWDRAG  ", "MPMPDRAG", "MPFLOWLO", "MELFLOW ", "FLOWDATA",  // 526-530
    "SOILCYC ", "MSOILCYC", "TACCUP  ", "MPACCUP ", "U_REAL  ",  // 531-535
    "BURSTDAT", "TERMCTR ", "ICNSET  ", "MPMNSET ", "MNSET   ",  // 536-540
    "MEXNSET ", "TWNMAS  ", "MWNMAS  ", "LAMBPRE ", "MINPILE ",  // 541-545
    "MPMPSPDI", "MPSPRDIS", "SPRDIS  ", "SOILRATE", "MSOILRAT",  // 546-550
    "MCHKTERM", "REAC_FDI", "CLT_FDI ", "MFDINOD ", "FDI_LOAT",  // 551-555
    "SETLENGT", "MFLOWMAS", "FLOWMASS", "XWL     ", "MNODBOU ",  // 556-560
    "WAVLOFOR", "MEL2KIN ", "TEL2KIN ", "MNP2KIN ", "TNP2KIN ",  // 561-565
    "MHINLIM ", "MWNDRG  ", "TWNDRG  ", "MWNDMP  ", "TWNDMP  ",  // 566-570
    "RSTATE  ", "ENVLOTOT", "ENERGYST", "        ", "        ",  // 571-575
    "        ", "        ", "        ", "        ", "ADMAUSR ",  // 576-580
};

std::string_view catalogue_name(std::int32_t slot) {
  static constexpr std::string_view kBlank = "        ";
  if (slot < 1 || slot > MXNAMS) return kBlank;
  return kArrayCatalogue[static_cast<std::size_t>(slot - 1)];
}

std::int32_t catalogue_slot(std::string_view name) {
  const auto last = name.find_last_not_of(' ');
  if (last == std::string_view::npos) return 0;
  name = name.substr(0, last + 1);
  for (std::int32_t j = 1; j <= MXNAMS; ++j) {
    std::string_view entry = kArrayCatalogue[static_cast<std::size_t>(j - 1)];
    const auto end = entry.find_last_not_of(' ');
    if (end != std::string_view::npos && entry.substr(0, end + 1) == name) return j;
  }
  return 0;
}

}  // namespace zanto
