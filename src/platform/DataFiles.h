#pragma once
// The data files of the program's folder ("user.bay", "system.bay", "systemgear.dat",
// "preferences.dat", "Config.dat"), found by bare name: read within their bound, and written back
// without ever replacing unseen a file the program could not read.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The system's reason for a failure (strerror's words) as a sentence: with a full stop.
QString ReasonSentence(const QString& reason);

// The bytes of the data file `name`, read within MaxDataFileBytes (a larger file is refused by its
// size before a byte of it is read). Nullopt when it is not there (`there`, when given, false) or
// is there and could not be read; the program then holds nothing of that file, and remembers so
// until the file is read or written (DataFileUnread).
std::optional<QByteArray> ReadDataFileBytes(const QString& name, bool* there = nullptr);

// Why the last read of the data file `name` found it there and could not read it, as a sentence;
// empty when it was read, was not there, or has been written since.
QString DataFileUnread(const QString& name);

// The start's message for a data file there that was not read, named `shownName` at first;
// empty when it was read. Where the program may write the file back (`writtenBack`) and it is a
// file of data, the message tells the name the file will be kept under, and WriteDataFile keeps
// it under that name.
QString DataFileUnreadMessage(const QString& name, const QString& shownName, bool writtenBack);

// Writes the data file `name` whole (files::WriteFile). A file of data there that the program
// could not read at its last read is first renamed to a free name of its own beside it, "user
// (not read).bay" or "user (not read 2).bay" and so on, in one move that takes no other file's
// name; only then is the new file written, and where that fails the old file goes back under its
// name. Where it is kept under another name than its start's message told, or none was told, the
// user is told so. False, with the reason in `error`, when nothing was written: the old file is
// then where it was.
bool WriteDataFile(const QString& name, const QByteArray& bytes, QString* error = nullptr);

// WriteDataFile, and where it fails, a caution message (its answer kept in MessageBoxHandler):
// `failed`, a sentence that says what was not saved, then the system's reason. True when the file
// was written.
bool SaveDataFile(const QString& name, const QByteArray& bytes, const QString& failed);

// Where nothing lies at the data file `name` and the files WriteDataFile kept it under before
// writing it ("user (not read).bay" and on) are there, a sentence naming them; else empty. A
// program ended between keeping the old file and writing the new one leaves it so.
QString KeptDataFilesNote(const QString& name);

} // namespace platform
