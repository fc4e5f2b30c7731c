' The turbine's controller: the built-in generic variable-speed torque and
' collective-pitch controller (scenario NREL_5, version 4). The generator
' (element 4) is measured at its first end, which turns its speed to the
' sense of the rotor's spin about +x; its torque where it reaches the
' nacelle, at the second end of the shaft beam 3; gear ratio 20.
BEGINCONTROL_GENERAL
ROUTINE ULSALS
OBJECT 1 Elem 11 Type PITCHENG Blad 1
OBJECT 2 Elem 21 Type PITCHENG Blad 2
OBJECT 3 Elem 31 Type PITCHENG Blad 3
OBJECT 4 Elem 4 Type GENERATOR
OBJECT 4 Elem 3 Measure TORQUE END 2
OBJECT 4 Elem 4 Measure SPEED END 1
' The hub, where the rotor record puts the turbine's hub node too
TURBINE NACELNO 5
' The pitch drive: at most 0.01 rad a step, pitch 0 to 90 degrees, at
' most 0.2 rad/s
PITCHENG 1 DTHET 0.01
PITCHENG 1 MINPITCHANG 0.0
PITCHENG 1 MAXPITCHANG 90.0
PITCHENG 1 MAXPITCHRATE 0.2
GENERATOR 1 GEAR 20.0
GENERATOR 1 SPEED RATED 60.0
GENERATOR 1 TORQUE MAX 6666.7
' Below rated the generator torque is k w^2, k = 1.8518519 N m s^2 (the
' rated power 400 kW at the rated generator speed 60 rad/s): the table of
' generator speed (RPM) and torque, dense about the speeds of the weaker
' winds
CURVE GENTORQ 25 0 0.0000 100 203.0783 200 812.3131 300 1827.7045
  310 1951.5823 320 2079.5216 330 2211.5225 340 2347.5849 350 2487.7089
  360 2631.8945 370 2780.1417 380 2932.4504 390 3088.8206 400 3249.2525
  410 3413.7459 420 3582.3009 430 3754.9174 440 3931.5955 450 4112.3352
  500 5076.9570 600 7310.8181 700 9950.8357 800 12997.0099 1000 20307.8280
  1200 29243.2723
' The pitch regulator: integral and proportional gains per generator
' speed error, the pitch at which the gain halves, the reference generator
' speed, the largest torque rate, the rated power, the corner frequency of
' the speed filter and the pitch-rate limit switch
GENERATOR 1 USERDATA 1 0.0096
GENERATOR 1 USERDATA 2 0.00443
GENERATOR 1 USERDATA 3 10.0
GENERATOR 1 USERDATA 4 60.0
GENERATOR 1 USERDATA 5 1.0E5
GENERATOR 1 USERDATA 6 4.0E5
GENERATOR 1 USERDATA 7 20.0
GENERATOR 1 USERDATA 8 1.0
ENDCONTROL_GENERAL
BEGINULSALS
SCENARIO NREL_5 4
' Feathered blades when a fault trips the turbine
PITCHANG IDLING 90.0 Blade 1
PITCHANG IDLING 90.0 Blade 2
PITCHANG IDLING 90.0 Blade 3
ENDULSALS
