# Values to tune without building the game again: see docs/formats/game-data.md.
# Whatever is left out keeps the value that the game has built in.

# The multi-function displays.
[!MFD]
NameX = 10
NameY = 10

# The weapons officer's figure.
[!WSO]

# The cockpit's instruments.
[!Inst]
