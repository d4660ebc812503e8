// Measures a font once, when the app is built.

#include <fstream>
#include <iostream>

#include "platform/type/font.h"
#include "platform/type/width_table.h"

// The try covers the whole body, so an exception from loading the font also ends in a message and
// exit code 1.
int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: bake_widths FONT TABLE\n";
        return 2;
    }
    platform::Font font{argv[1]};
    std::ofstream table{argv[2], std::ios::binary};
    // Flushed before the test, since a failed write might otherwise go unnoticed until the stream
    // closes.
    if (table << platform::WidthTable::Bake(font) << std::flush) return 0;
    std::cerr << "bake_widths: cannot write " << argv[2] << '\n';
    return 1;
} catch (const std::exception& error) {
    std::cerr << "bake_widths: " << error.what() << '\n';
    return 1;
}
