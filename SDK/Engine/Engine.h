// Starting and stopping the engine, layer by layer. Every pair is counted, and a start that fails leaves nothing of
// its own running. A running pair holds a stop function of its own, so a fatal error stops the layers last first.
#pragma once

// The memory manager.
bool mem_module_init();
void mem_module_tidyup();

// The console, lists, symbols and the maths tables.
bool engine_base_init();
void engine_base_tidyup();

// The renderer's core, with the base and the file layer under it.
bool engine_init();
void engine_tidyup();

// Keeps the renderer running for moving pictures.
bool media_driver_init();
void media_driver_tidyup();

// The input devices and the input map.
bool input_module_init();
void input_module_tidyup();

// Nothing but a place in the stop order.
bool empty_module_init();
void empty_module_tidyup();

// What the bitmap fonts need to load and draw: the renderer, whose texture list holds their pages.
bool font_class_init();
void font_class_tidyup();

// The renderer with its default material: enough to load and draw shapes.
bool sdk_init();
void sdk_tidyup();

// All that an application needs, but for input and sound.
bool app_engine_init();
void app_engine_tidyup();
