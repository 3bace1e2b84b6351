// Movies: every picture and all the sound of whatever opens.

#include "Platform/Video.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    return {seed_file("movies/fcred320.bik")};
}

void fuzz_one(std::string_view input)
{
    write_user_file("input.bik", input);
    const std::unique_ptr<Video> video = video_open("input.bik");
    if (!video)
        return;
    std::vector<u32> pixels;
    while (video->next_frame(pixels)) {
    }
    std::vector<i16> sound(4096);
    while (video->read_sound(sound) == sound.size()) {
    }
}
