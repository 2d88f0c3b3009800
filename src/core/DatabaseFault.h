#pragma once

// A failure the file layer below one connection is told to report, so that tests can see what
// the program does when the disk is full, a write or sync fails, the file is read-only, another
// program holds a lock, or a page cannot be read.
struct DatabaseFault {
    enum class Step {
        Open,  // opening the database file itself; SQLITE_READONLY opens it read-only instead
        Read,  // reading a page of the database file
        Write, // writing the database file or its journal
        Sync,  // flushing the database file or its journal to the disk
        Lock,  // taking the lock a write needs (the busy timeout retries it)
    };
    Step step;
    int code;       // the SQLite result code reported: SQLITE_FULL, SQLITE_IOERR_WRITE, SQLITE_BUSY …
    int times = -1; // how many operations fail before the step works again; -1: until cleared
};
