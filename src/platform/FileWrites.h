#pragma once
// Writes that finish off the main thread. A write returns once its bytes are in a new file beside
// the old one; syncing that file to disk and putting it in the old one's place, which can take
// longer than everything else a save does, run on one worker thread in the order the writes were
// started. Until then the files functions read the pending bytes, so the program sees its own
// writes at once.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QSaveFile;

namespace platform::files {

using WriteFailed = std::function<void(const QString& why)>;

namespace writes {

// The key a file's pending writes are found by.
QString KeyOf(const QString& path);

// Writes all of `bytes` into an open file; false, with the reason in `why`, when any is missing.
// A disk that fills up takes part of a write without an error of its own: that is told too.
bool WriteWhole(QSaveFile& file, const QByteArray& bytes, QString* why);

// Hands over an open QSaveFile holding every byte of `bytes` to be committed, or null to have the
// worker make it too. A write of the same file still waiting is dropped: the new one replaces
// it. `failed` hears on the main thread when the write fails.
void Add(const QString& key, std::unique_ptr<QSaveFile> file, const QByteArray& bytes,
         WriteFailed failed);

// The bytes the file will hold once its pending writes are done; nullopt when none is pending.
std::optional<QByteArray> Pending(const QString& key);

// Drops the file's waiting writes and waits for the one under way: afterwards the file on disk is
// the file's last word.
void Settle(const QString& key);

// Waits for the pending writes (of one file, or all) and tells the failures.
void Finish(const QString* key);

// Tests keep the worker from starting writes, so that what a test sees never depends on timing;
// Finish then does the pending writes on the calling thread.
void Hold(bool on);

} // namespace writes

} // namespace platform::files
