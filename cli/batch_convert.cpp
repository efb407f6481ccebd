#include "cli/batch_convert.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "richtext/document_file.h"

namespace pexira::cli {
namespace {

namespace fs = std::filesystem;

// More threads than this only queue for the same cores and the same disk.
constexpr unsigned kMaxJobs = 256;

// The cores this process may run on (a container or taskset may allow fewer
// than the machine has).
unsigned coreCount() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return unsigned(CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned parseJobs(const std::string& text) {
    const bool digits = !text.empty() && text.size() <= 9 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const unsigned long jobs = digits ? std::stoul(text) : 0;
    if (jobs == 0) throw UsageError("--jobs needs a positive number, not \"" + text + "\"");
    return unsigned(jobs);
}

// What became of one file.
struct FileOutcome {
    enum class State { Pending, Converted, Failed, Cancelled };
    State state = State::Pending;
    std::string error;               // Failed: the line for standard error
    std::vector<std::string> notes;  // Converted: what the writer wants the user to know
};

FileOutcome failed(std::string error) { return {FileOutcome::State::Failed, std::move(error), {}}; }
FileOutcome cancelled() { return {FileOutcome::State::Cancelled, {}, {}}; }

// A worker's own handle (a Progress belongs to the thread that runs the
// operation): it shows nothing and turns Ctrl+C into a cancel of its file.
class FileProgress final : public Progress {
public:
    FileProgress() : Progress(std::chrono::milliseconds(20)) {}

protected:
    void onBegin(std::u16string_view) override {}
    void onStatus(std::u16string_view) override {}
    void onPosition(std::uint64_t, std::uint64_t) override {
        if (TerminalProgress::interrupted()) requestCancel();
    }
    void onFinish(std::u16string_view) override {}
};

FileOutcome convertFile(const Conversion& conversion, const std::string& input, const fs::path& output) {
    if (TerminalProgress::interrupted()) return cancelled();
    std::string converted;
    FileProgress progress;
    ProgressScope scope(progress, u"Converting");
    Notes notes;
    {
        std::string bytes;
        const FileResult read = readWholeFile(input, bytes);
        if (!read.ok) return failed(read.error);
        TerminalProgress::testStep("read");
        try {
            converted = convertBytes(conversion, bytes, progress, notes);
        } catch (const Cancelled&) {
            return cancelled();
        } catch (const std::exception& e) {
            return failed(input + ": " + e.what());
        }
    }
    TerminalProgress::testStep("converted");
    WriteControl control;
    control.cancelled = [&] { return progress.cancelled() || TerminalProgress::interrupted(); };
    control.step = TerminalProgress::testStep;
    const FileResult written = writeFileAtomically(output, converted, control);
    if (written.cancelled) return cancelled();
    if (!written.ok) return failed(input + ": " + written.error);
    return {FileOutcome::State::Converted, {}, std::move(notes.lines)};
}

// Makes the folder when it is missing (its parent must exist, as for mkdir);
// returns whether it was made.
bool prepareFolder(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::is_directory(status)) return false;
    if (fs::exists(status)) throw InputError("cannot write into " + folder.string() + ": it is not a folder");
    if (!fs::create_directory(folder, error) && error) {
        throw InputError("cannot make the folder " + folder.string() + ": " + error.message());
    }
    return true;
}

// The files the workers share: each takes the next file that nobody has
// taken, and hands its outcome back under the lock.
class Batch {
public:
    Batch(const BatchPlan& plan, const Conversion& conversion)
        : plan_(plan), conversion_(conversion), outcomes_(plan.inputs.size()) {}

    void work() {
        for (std::size_t i; (i = next_.fetch_add(1)) < outcomes_.size();) {
            FileOutcome outcome = convertFile(conversion_, plan_.inputs[i], plan_.outputs[i]);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                outcomes_[i] = std::move(outcome);
                ++finished_;
            }
            changed_.notify_one();
        }
    }

    // Waits a little for a file to finish; then reports the files finished
    // so far, in the order they were given, and redraws the bar. Returns
    // false once every file has been reported.
    bool report(TerminalProgress& progress) {
        std::vector<FileOutcome> ready;
        std::size_t finished;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait_for(lock, std::chrono::milliseconds(50), [&] { return finished_ > seen_; });
            seen_ = finished_;
            for (; reported_ < outcomes_.size() && outcomes_[reported_].state != FileOutcome::State::Pending;
                 ++reported_) {
                ready.push_back(std::move(outcomes_[reported_]));
            }
            finished = finished_;
        }
        for (std::size_t k = 0; k < ready.size(); ++k) {
            const std::string& input = plan_.inputs[reported_ - ready.size() + k];
            switch (ready[k].state) {
            case FileOutcome::State::Converted:
                ++converted_;
                for (const std::string& note : ready[k].notes) progress.say(input + ": " + note);
                break;
            case FileOutcome::State::Failed:
                ++failed_;
                progress.say(ready[k].error);
                break;
            case FileOutcome::State::Cancelled:
            case FileOutcome::State::Pending:
                ++cancelled_;
                break;
            }
        }
        const std::size_t total = outcomes_.size();
        if (!ready.empty()) {
            const std::string status =
                "Converted " + std::to_string(finished) + " of " + std::to_string(total) + " files";
            progress.setStatus(std::u16string(status.begin(), status.end()));
        }
        progress.setPosition(finished, total);
        return reported_ < total;
    }

    std::size_t converted() const { return converted_; }
    std::size_t failed() const { return failed_; }
    std::size_t cancelled() const { return cancelled_; }

private:
    const BatchPlan& plan_;
    const Conversion& conversion_;
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<FileOutcome> outcomes_;  // guarded by mutex_
    std::size_t finished_ = 0;           // guarded by mutex_
    std::size_t seen_ = 0;               // the main thread's from here on: finished_ when last looked at
    std::size_t reported_ = 0;
    std::size_t converted_ = 0;
    std::size_t failed_ = 0;
    std::size_t cancelled_ = 0;
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<fs::path> batchOutputs(const std::vector<std::string>& inputs, const fs::path& folder,
                                   std::string_view extension) {
    std::vector<fs::path> outputs;
    outputs.reserve(inputs.size());
    std::map<fs::path, std::size_t> taken;  // output name -> the input that has it
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::string input = inputs[i];
        // "docs/" names the folder docs: a bad file like any other, reported when read.
        while (input.size() > 1 && input.back() == '/') input.pop_back();
        const fs::path stem = fs::path(input).filename().stem();
        if (input == "-") throw UsageError("standard input (\"-\") cannot be part of a batch (-d)");
        if (stem.empty()) throw UsageError(quoted(inputs[i]) + " names no file");
        fs::path name = stem;
        name += ".";
        name += extension;
        const auto [at, added] = taken.emplace(name, i);
        if (!added) {
            throw UsageError(quoted(inputs[at->second]) + " and " + quoted(inputs[i]) + " would both be written to " +
                             (folder / name).string());
        }
        outputs.push_back(folder / name);
    }
    return outputs;
}

std::optional<BatchPlan> planBatch(const Options& options, const Format& to) {
    const std::optional<std::string> shortName = options.value("-d");
    const std::optional<std::string> longName = options.value("--output-dir");
    const std::optional<std::string> jobs = options.value("--jobs");
    if (!shortName && !longName) {
        if (jobs) throw UsageError("--jobs needs -d (--output-dir)");
        return std::nullopt;
    }
    if (shortName && longName) throw UsageError("give -d or --output-dir, not both");
    const std::string folder = shortName ? *shortName : *longName;
    if (folder.empty()) throw UsageError("-d needs a folder");
    if (options.value("-o") || options.value("--output")) {
        throw UsageError("give -o for one file or -d for a folder of files, not both");
    }
    if (options.positionals().empty()) throw UsageError("-d needs the files to convert");

    BatchPlan plan;
    plan.inputs = options.positionals();
    plan.folder = folder;
    plan.outputs = batchOutputs(plan.inputs, plan.folder, to.extension);
    plan.jobs = std::min({jobs ? parseJobs(*jobs) : coreCount(), kMaxJobs, unsigned(plan.inputs.size())});
    return plan;
}

int runBatch(const BatchPlan& plan, const Conversion& conversion, TerminalProgress& progress) {
    const bool madeFolder = prepareFolder(plan.folder);
    Batch batch(plan, conversion);
    {
        std::vector<std::jthread> workers;
        workers.reserve(plan.jobs);
        for (unsigned j = 0; j < plan.jobs; ++j) {
            try {
                workers.emplace_back([&batch] { batch.work(); });
            } catch (const std::system_error&) {
                // The threads that did start share the files.
                if (workers.empty()) throw;
                break;
            }
        }
        while (batch.report(progress)) {
        }
    }
    const std::size_t total = plan.inputs.size();
    // A folder made for a batch that wrote nothing goes again.
    if (madeFolder && batch.converted() == 0) {
        std::error_code ignored;
        fs::remove(plan.folder, ignored);
    }
    if (batch.cancelled() > 0) {
        progress.say(std::to_string(batch.converted()) + " of " + std::to_string(total) +
                     " files were converted before the batch was stopped");
        throw Cancelled();
    }
    if (TerminalProgress::interrupted()) {
        progress.say("the batch had already finished when it was interrupted; its files are complete");
    }
    if (batch.failed() > 0) {
        progress.say(std::to_string(batch.failed()) + " of " + std::to_string(total) +
                     " files could not be converted");
        return 1;
    }
    return 0;
}

}  // namespace pexira::cli
