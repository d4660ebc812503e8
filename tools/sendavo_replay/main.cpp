// Replays a log of Sendavo games, and reports where our rules and players differ from it.
//
//     sendavo_replay [FILE]      reads standard input when no file is named

#include "sendavo_replay/referee/referee.h"

int main(int argc, char** argv) { return replay::Main(argc, argv, sendavo_replay::ReplayGame); }
