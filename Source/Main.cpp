// The game's main(): the command line to the application.
#include "SDK/GEN/Shell/CommandLine.h"
#include "Source/App/Application.h"

int main(int argc, char** argv)
{
    return app_main(app_describe, cmdline_join({argv, argv + argc}));
}
