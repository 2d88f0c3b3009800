/*
 * Wraps the system's SQLite file layer, so that chosen operations of one connection fail with a
 * chosen code. Each file buffer SQLite allocates holds a FaultFile header, followed by the
 * system's own file object. Every wrapper method forwards to that object, after asking the owning
 * FaultVfs through take whether a fault is armed. The vfs's pAppData points to a two-slot array
 * linking back to the FaultVfs and to the system vfs. Opens, reads and locks are faulted only on
 * the main database file; writes and syncs on every file, journals included.
 */
#include "core/FaultVfs.h"

#include <atomic>
#include <sqlite3.h>

namespace {

using Step = DatabaseFault::Step;

// base must stay the first member, so that the sqlite3_file pointer SQLite passes can be cast to
// FaultFile.
struct FaultFile {
    sqlite3_file base;
    FaultVfs* owner;
    sqlite3_vfs* system;
    bool mainDb;

    // The system's object starts right after this header; szOsFile was sized as sizeof(FaultFile)
    // plus the system's own size.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(FaultFile) % 8 == 0, "the system's file object follows ours and needs 8-byte alignment");

FaultFile* wrapper(sqlite3_file* file) {
    return reinterpret_cast<FaultFile*>(file);
}
sqlite3_file* realOf(sqlite3_file* file) {
    return wrapper(file)->real();
}
const sqlite3_io_methods& methodsOf(sqlite3_file* file) {
    return *realOf(file)->pMethods;
}

int fileClose(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    // A file whose system open set no methods has nothing to close.
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    file->pMethods = nullptr;
    return rc;
}

int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    FaultFile* f = wrapper(file);
    // Journal and temporary files read without faults.
    if (f->mainDb)
        if (const int rc = f->owner->take(Step::Read))
            return rc;
    return methodsOf(file).xRead(f->real(), buffer, amount, offset);
}

int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Not limited to the main file, so a Write fault also hits the journal; fileSync below behaves
    // the same.
    if (const int rc = wrapper(file)->owner->take(Step::Write))
        return rc;
    return methodsOf(file).xWrite(realOf(file), buffer, amount, offset);
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return methodsOf(file).xTruncate(realOf(file), size);
}

int fileSync(sqlite3_file* file, int flags) {
    if (const int rc = wrapper(file)->owner->take(Step::Sync))
        return rc;
    return methodsOf(file).xSync(realOf(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methodsOf(file).xFileSize(realOf(file), size);
}

int fileLock(sqlite3_file* file, int level) {
    FaultFile* f = wrapper(file);
    // Only escalation to RESERVED or above is faulted: shared read locks pass, so a Lock fault
    // stops writers and not readers.
    if (f->mainDb && level >= SQLITE_LOCK_RESERVED)
        if (const int rc = f->owner->take(Step::Lock))
            return rc;
    return methodsOf(file).xLock(f->real(), level);
}

int fileUnlock(sqlite3_file* file, int level) {
    return methodsOf(file).xUnlock(realOf(file), level);
}

int fileCheckReservedLock(sqlite3_file* file, int* out) {
    return methodsOf(file).xCheckReservedLock(realOf(file), out);
}

int fileControl(sqlite3_file* file, int op, void* arg) {
    return methodsOf(file).xFileControl(realOf(file), op, arg);
}

int fileSectorSize(sqlite3_file* file) {
    return methodsOf(file).xSectorSize(realOf(file));
}

int fileDeviceCharacteristics(sqlite3_file* file) {
    return methodsOf(file).xDeviceCharacteristics(realOf(file));
}

int fileShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    const sqlite3_io_methods& m = methodsOf(file);
    // Shared memory works only when the system methods are version 2 or later; otherwise the call
    // fails with SQLITE_IOERR.
    return m.iVersion >= 2 && m.xShmMap ? m.xShmMap(realOf(file), page, size, extend, out) : SQLITE_IOERR;
}

int fileShmLock(sqlite3_file* file, int offset, int n, int flags) {
    const sqlite3_io_methods& m = methodsOf(file);
    return m.iVersion >= 2 && m.xShmLock ? m.xShmLock(realOf(file), offset, n, flags) : SQLITE_IOERR;
}

void fileShmBarrier(sqlite3_file* file) {
    const sqlite3_io_methods& m = methodsOf(file);
    if (m.iVersion >= 2 && m.xShmBarrier)
        m.xShmBarrier(realOf(file));
}

int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
    const sqlite3_io_methods& m = methodsOf(file);
    // With no shared memory to unmap, the call succeeds.
    return m.iVersion >= 2 && m.xShmUnmap ? m.xShmUnmap(realOf(file), deleteFlag) : SQLITE_OK;
}

int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    // Pages are always read through xRead, so that a read fault is seen.
    (void)file;
    (void)offset;
    (void)amount;
    *out = nullptr;
    return SQLITE_OK;
}

int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    const sqlite3_io_methods& m = methodsOf(file);
    return m.iVersion >= 3 && m.xUnfetch ? m.xUnfetch(realOf(file), offset, page) : SQLITE_OK;
}

// Version 3 makes SQLite call fileFetch and fileUnfetch. The entries must follow the field order
// of sqlite3_io_methods.
const sqlite3_io_methods faultMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

sqlite3_vfs* systemOf(sqlite3_vfs* vfs) {
    // Slot 1 of m_links holds the system vfs and slot 0 the FaultVfs; the constructor fills both
    // before registering.
    return static_cast<sqlite3_vfs*>(static_cast<void**>(vfs->pAppData)[1]);
}
FaultVfs* ownerOf(sqlite3_vfs* vfs) {
    return static_cast<FaultVfs*>(static_cast<void**>(vfs->pAppData)[0]);
}

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultFile* f = wrapper(file);
    // Nulled first, so that after any early return SQLite sees no open file and calls no close.
    f->base.pMethods = nullptr;
    f->owner = ownerOf(vfs);
    f->system = systemOf(vfs);
    f->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (f->mainDb) {
        const int fault = f->owner->take(Step::Open);
        // An Open fault whose primary code is SQLITE_READONLY, on a read-write open, drops
        // READWRITE and CREATE, adds READONLY, then opens for real. Any other nonzero Open fault
        // is returned without touching the file.
        if ((fault & 0xff) == SQLITE_READONLY && (flags & SQLITE_OPEN_READWRITE))
            // A file this process may not write is opened read-only, as the system layer does.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        else if (fault)
            return fault;
    }
    const int rc = f->system->xOpen(f->system, name, f->real(), flags, outFlags);
    // The wrapper methods are installed only when the system object got its own, so fileClose and
    // the rest never run on a file the system did not open. A failed open still returns the
    // system's rc.
    if (f->real()->pMethods)
        f->base.pMethods = &faultMethods;
    return rc;
}

int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return systemOf(vfs)->xDelete(systemOf(vfs), name, syncDir);
}
int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return systemOf(vfs)->xAccess(systemOf(vfs), name, flags, out);
}
int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return systemOf(vfs)->xFullPathname(systemOf(vfs), name, size, out);
}
void* vfsDlOpen(sqlite3_vfs* vfs, const char* name) {
    return systemOf(vfs)->xDlOpen(systemOf(vfs), name);
}
void vfsDlError(sqlite3_vfs* vfs, int size, char* out) {
    systemOf(vfs)->xDlError(systemOf(vfs), size, out);
}
void (*vfsDlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return systemOf(vfs)->xDlSym(systemOf(vfs), handle, symbol);
}
void vfsDlClose(sqlite3_vfs* vfs, void* handle) {
    systemOf(vfs)->xDlClose(systemOf(vfs), handle);
}
int vfsRandomness(sqlite3_vfs* vfs, int size, char* out) {
    return systemOf(vfs)->xRandomness(systemOf(vfs), size, out);
}
int vfsSleep(sqlite3_vfs* vfs, int microseconds) {
    return systemOf(vfs)->xSleep(systemOf(vfs), microseconds);
}
int vfsCurrentTime(sqlite3_vfs* vfs, double* out) {
    return systemOf(vfs)->xCurrentTime(systemOf(vfs), out);
}
int vfsGetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return systemOf(vfs)->xGetLastError(systemOf(vfs), size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    sqlite3_vfs* system = systemOf(vfs);
    // Without the system's 64-bit clock, days from xCurrentTime become milliseconds: 1.5 days ×
    // 86400000 = 129600000.
    if (system->iVersion >= 2 && system->xCurrentTimeInt64)
        return system->xCurrentTimeInt64(system, out);
    double days = 0;
    const int rc = system->xCurrentTime(system, &days);
    *out = static_cast<sqlite3_int64>(days * 86400000.0);
    return rc;
}

// Atomic, so that concurrent constructions still get distinct registered names.
std::atomic<unsigned> vfsSerial{0};

} // namespace

FaultVfs::FaultVfs() : m_vfs(std::make_unique<sqlite3_vfs>()) {
    // The library is initialised before the lookup. With a null name, sqlite3_vfs_find returns the
    // default vfs, which every call then forwards to.
    sqlite3_initialize();
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    m_name = "tallvex-" + QByteArray::number(++vfsSerial);
    m_links[0] = this;
    m_links[1] = system;
    sqlite3_vfs& v = *m_vfs;
    // Zeroed first, so every member not set below is null.
    v = sqlite3_vfs{};
    v.iVersion = 2;
    // On a 64-bit build FaultFile is 32 bytes, so a system object of 120 bytes makes SQLite
    // allocate 152 per file.
    v.szOsFile = static_cast<int>(sizeof(FaultFile)) + system->szOsFile;
    v.mxPathname = system->mxPathname;
    v.zName = m_name.constData();
    // Points into this object, which is why FaultVfs can be neither copied nor moved.
    v.pAppData = m_links;
    v.xOpen = vfsOpen;
    v.xDelete = vfsDelete;
    v.xAccess = vfsAccess;
    v.xFullPathname = vfsFullPathname;
    v.xDlOpen = vfsDlOpen;
    v.xDlError = vfsDlError;
    v.xDlSym = vfsDlSym;
    v.xDlClose = vfsDlClose;
    v.xRandomness = vfsRandomness;
    v.xSleep = vfsSleep;
    v.xCurrentTime = vfsCurrentTime;
    v.xGetLastError = vfsGetLastError;
    v.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // Registered as non-default (0), so only connections that name this vfs use it.
    sqlite3_vfs_register(m_vfs.get(), 0);
}

FaultVfs::~FaultVfs() {
    // Dropped first, because m_vfs and m_name, which the registration points to, are destroyed
    // after this body.
    sqlite3_vfs_unregister(m_vfs.get());
}

void FaultVfs::add(const DatabaseFault& fault) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(fault);
}

void FaultVfs::clear() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

int FaultVfs::take(DatabaseFault::Step step) {
    // The mutex keeps add, clear and take apart when they come from different threads.
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The first armed fault for the step wins. A times of 2 fails two calls, the second call
    // erases it, and the third gets SQLITE_OK. A times of 0 or below is never counted down and
    // stays until clear().
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (it->step != step)
            continue;
        const int code = it->code;
        if (it->times > 0 && --it->times == 0)
            m_faults.erase(it);
        return code;
    }
    return SQLITE_OK;
}
