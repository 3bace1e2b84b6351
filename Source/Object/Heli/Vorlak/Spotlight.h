// The Vorlak's spotlight.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"

struct sLight;
struct sTokenFile;

struct sSpotlight {
    bool on;
    Vec3 position, direction;  // in the helicopter's frame
    sLight* light;             // a reference is held
};

void spotlight_create(sSpotlight& spotlight);
void spotlight_destroy(sSpotlight& spotlight);

// The contents of KR_Vorlak_SpotLight. Problems are reported.
void spotlight_load(sSpotlight& spotlight, sTokenFile& file);

void spotlight_follow(sSpotlight& spotlight, const Mat34& heli);

// Of the player's helicopter.
void vorlak_toggle_spotlight();
