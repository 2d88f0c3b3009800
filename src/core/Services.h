#pragma once

#include <QString>

class Clock;
class Database;
class Dialogs;
class RandomSource;
class Sound;
struct TrainingContext;

// What every window is given by its constructor. The real program builds one bundle in main();
// tests build one from doubles and a temporary database.
struct Services {
    TrainingContext& context;
    Database& db; // the main connection, open for the life of the program
    Dialogs& dialogs;
    Sound& sound;
    Clock& clock;
    RandomSource& random;
};
