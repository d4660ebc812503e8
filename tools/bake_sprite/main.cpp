// A step of the build: turns a sprite's largest picture into its record for the atlas.

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/pictures/atlas.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bake_sprite NAME PNG RECORD\n";
        return 2;
    }
    std::ostringstream png;
    png << std::ifstream{argv[2], std::ios::binary}.rdbuf();
    const auto image = platform::Image::FromPng(png.str());
    std::ofstream record{argv[3], std::ios::binary};
    if (image && record << platform::Atlas::Bake(argv[1], *image) << std::flush) return 0;
    std::cerr << "bake_sprite: cannot make " << argv[3] << " from " << argv[2] << '\n';
    return 1;
}
