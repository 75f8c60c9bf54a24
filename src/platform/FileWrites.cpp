/*
 * Queues file writes and commits them from the front of one list, on a worker thread started by
 * the first write or, while writes are held, on the thread that calls Finish. A job passes from
 * the list to the running slot under a single lock, so its bytes stay readable until its commit
 * has ended. Failures collect in a second list, emptied by a call queued to the application's
 * event loop or at the end of Finish, whichever comes first.
 */
#include "platform/FileWrites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform::files::writes {

namespace {

struct Job {
    // Also the path the worker opens when `file` is null.
    QString key;
    std::unique_ptr<QSaveFile> file; // null: the worker makes the new file too
    QByteArray bytes;                // what the file will hold: reads see it before it lands
    WriteFailed failed;
    QString why; // what went wrong, when the commit failed
};

class Writer {
public:
    static Writer& instance() {
        static Writer writer;
        return writer;
    }

    ~Writer() {
        {
            std::unique_lock lock(mutex_);
            stop_ = true;
            hold_ = false;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
        // Held writes of a test that never finished them: the old files stay as they were.
        for (Job& job : waiting_)
            if (job.file) job.file->cancelWriting();
    }

    // A file written again goes to the back: with A and B waiting, a new A leaves B, A.
    void Add(Job job) {
        std::unique_lock lock(mutex_);
        DropWaiting(job.key);
        waiting_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        lock.unlock();
        changed_.notify_all();
    }

    // A waiting write outranks the one under way because it is newer: while "v1" is being
    // committed and "v2" waits, the answer is "v2". Empty bytes mean a pending empty file, not
    // that nothing is pending.
    std::optional<QByteArray> Pending(const QString& key) {
        std::unique_lock lock(mutex_);
        for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it)
            if (it->key == key) return it->bytes;
        if (running_ && runningKey_ == key) return runningBytes_;
        return std::nullopt;
    }

    void Settle(const QString& key) {
        std::unique_lock lock(mutex_);
        DropWaiting(key);
        // A commit under way cannot be called back, so it is waited out; the wait gives up the
        // lock, without which Done could not end it.
        changed_.wait(lock, [&] { return !(running_ && runningKey_ == key); });
    }

    void Finish(const QString* key) {
        std::unique_lock lock(mutex_);
        const auto done = [&] {
            if (running_ && (!key || runningKey_ == *key)) return false;
            for (const Job& job : waiting_)
                if (!key || job.key == *key) return false;
            return true;
        };
        while (!done()) {
            if (hold_ && !running_ && !waiting_.empty()) {
                // Nothing else runs a held write: do the first one here, in order.
                Job job = Take();
                // Jobs leave from the front whatever their key: finishing B with A ahead of it
                // commits A too.
                lock.unlock();
                Commit(job);
                lock.lock();
                Done(std::move(job));
            } else {
                changed_.wait(lock);
            }
        }
        lock.unlock();
        Deliver();
    }

    void Hold(bool on) {
        {
            std::unique_lock lock(mutex_);
            // A write already under way goes on; only the next one is kept from starting.
            hold_ = on;
        }
        changed_.notify_all();
    }

    // On the main thread: the failures of writes that had been reported as done.
    void Deliver() {
        std::vector<std::pair<WriteFailed, QString>> failures;
        {
            std::unique_lock lock(mutex_);
            // The callbacks run without the lock, since one that adds or reads a write takes it
            // again. The swap has each failure told once: a queued call that comes after Finish
            // finds the list empty.
            failures.swap(failures_);
        }
        for (auto& [failed, why] : failures)
            failed(why);
    }

private:
    Writer() = default;

    // A waiting write of the same file is pointless once a newer one is on its way.
    void DropWaiting(const QString& key) {
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (it->key == key) {
                if (it->file) it->file->cancelWriting();
                it = waiting_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Needs the lock and a waiting job. Key and bytes are copied because the caller then works on
    // the job unlocked.
    Job Take() {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        runningKey_ = job.key;
        runningBytes_ = job.bytes;
        return job;
    }

    static void Commit(Job& job) {
        QString why;
        if (!job.file) {
            job.file = std::make_unique<QSaveFile>(job.key);
            if (!job.file->open(QIODevice::WriteOnly)) {
                why = job.file->errorString();
                job.file->cancelWriting();
            } else if (!WriteWhole(*job.file, job.bytes, &why)) {
                job.file->cancelWriting();
            }
        }
        // After a failed open or a cancelled write commit returns false, so those failures reach
        // the else branch too, where the reason found first wins over the file's own error.
        if (job.file->commit()) {
            job.failed = nullptr; // nothing to tell
        } else {
            job.why = why.isEmpty() ? job.file->errorString() : why;
            if (job.why.isEmpty()) job.why = QStringLiteral("The file could not be written.");
        }
        job.file.reset();
    }

    // Under the lock.
    void Done(Job job) {
        running_ = false;
        runningKey_.clear();
        runningBytes_.clear();
        // Commit clears `failed` on success, so one still set means the write failed.
        if (job.failed) {
            failures_.emplace_back(std::move(job.failed), std::move(job.why));
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app, [] { Writer::instance().Deliver(); }, Qt::QueuedConnection);
        }
        // The worker, Settle and Finish wait on this one condition for different things, so all
        // are woken.
        changed_.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock,
                          [&] { return stop_ || (!hold_ && !running_ && !waiting_.empty()); });
            // A stop ends the loop only when no job may be taken: with two waiting and no hold,
            // both are committed first.
            if (waiting_.empty() || hold_) {
                if (stop_) return;
                continue;
            }
            Job job = Take();
            lock.unlock();
            Commit(job);
            lock.lock();
            Done(std::move(job));
        }
    }

    // Guards the list, the running slot, the failures and both flags; it is released during a
    // commit.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    bool running_ = false;
    QString runningKey_;
    QByteArray runningBytes_;
    std::vector<std::pair<WriteFailed, QString>> failures_;
    bool hold_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace

bool WriteWhole(QSaveFile& file, const QByteArray& bytes, QString* why) {
    // A write may only fill the buffer; the flush brings out an error the count does not show.
    if (file.write(bytes) == bytes.size() && file.flush()) return true;
    if (why)
        *why = file.error() != QFileDevice::NoError
                   ? file.errorString()
                   : QStringLiteral("Not all of the file could be written: the disk may be full.");
    return false;
}

// Works on the path's text and follows no link: "/data/x/../b.txt" gives "/data/b.txt", but a link
// and its target have different keys.
QString KeyOf(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void Add(const QString& key, std::unique_ptr<QSaveFile> file, const QByteArray& bytes,
         WriteFailed failed) {
    // The worker thread commits and destroys it: it must belong to no thread's event loop.
    if (file) file->moveToThread(nullptr);
    Writer::instance().Add(Job{key, std::move(file), bytes, std::move(failed), QString()});
}

std::optional<QByteArray> Pending(const QString& key) {
    return Writer::instance().Pending(key);
}

void Settle(const QString& key) {
    Writer::instance().Settle(key);
}

void Finish(const QString* key) {
    Writer::instance().Finish(key);
}

void Hold(bool on) {
    Writer::instance().Hold(on);
}

} // namespace platform::files::writes
