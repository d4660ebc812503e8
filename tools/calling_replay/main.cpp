// Replays a log of Vornel and Ostrane games, and reports where our rules and players differ.
//
//     calling_replay [FILE]      reads standard input when no file is named

#include "calling_replay/referee/replay.h"

int main(int argc, char** argv) { return replay::Main(argc, argv, calling_replay::ReplayGame); }
