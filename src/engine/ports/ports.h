#pragma once

namespace engine {

class Audio;
class Device;
class Files;
class Fonts;
class Random;
class Resources;
class Web;

/// The engine's ways to the outside. They outlive the `Runtime` that uses them.
struct Ports {
    Random& random;
    Files& files;
    Resources& resources;
    Fonts& fonts;
    Audio& audio;
    Web& web;
    Device& device;
};

}  // namespace engine
