# Values to tune without building the game again: see docs/formats/game-data.md and docs/cockpit.md.
# Whatever is left out keeps the value that the game has built in.

# The multi-function displays. Their places follow the bezels of shapes/cockpit.model.
[!MFD]
NameX = 14
NameY = 8
ScaleY = 1.9

PosX00 = -0.40566
PosY00 = -0.61885
PosZ00 = 0.0
ScaleX00 = 0.2375
ScaleY00 = 0.2375
VOffset00 = 0.752

PosX01 = 0.26551
PosY01 = -0.61885
PosZ01 = 0.0
ScaleX01 = 0.2375
ScaleY01 = 0.2375
VOffset01 = 0.752

PosX02 = 0.61495
PosY02 = -0.61885
PosZ02 = 0.0
ScaleX02 = 0.2375
ScaleY02 = 0.2375
VOffset02 = 0.752

PosX03 = 1.28612
PosY03 = -0.61885
PosZ03 = 0.0
ScaleX03 = 0.2375
ScaleY03 = 0.2375
VOffset03 = 0.752

# The weapons officer's figure.
[!WSO]
PosX = 0.55
PosY = -0.93
PosZ = 0.0
HMinX = -70
HMaxX = 70
HMinY = -45
HMaxY = 45
ASel00 = 0.6

# The cockpit's instruments. The scales are those that are painted on the dials.
[!Inst]
AsiMax = 400
VsiMax = 20
Alt1Max = 100
Alt2Max = 1000
