#include "engine/base/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel consoleLevel = LogLevel::Info;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogRecord record{level, std::string(message)};
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(State().mutex);
    if (level >= State().consoleLevel) {
      std::fprintf(stderr, "[%s] %s\n", ToString(level), record.message.c_str());
    }
    // Copy first: a sink may add or remove sinks while it runs.
    for (auto& [id, sink] : State().sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(record);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
  std::lock_guard lock(State().mutex);
  return State().consoleLevel;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextId++;
  State().sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  State().sinks.erase(id);
}

LogCapture::LogCapture(bool quietConsole) : previousConsole_(Log::ConsoleLevel()), quiet_(quietConsole) {
  if (quiet_) Log::SetConsoleLevel(LogLevel::Error);
  sinkId_ = Log::AddSink([this](const LogRecord& r) {
    std::lock_guard lock(mutex_);
    records_.push_back(r);
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  if (quiet_) Log::SetConsoleLevel(previousConsole_);
}

std::vector<LogRecord> LogCapture::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& r : records_)
    if (r.level == level) out.push_back(r.message);
  return out;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel minLevel) const {
  std::lock_guard lock(mutex_);
  for (auto& r : records_)
    if (r.level >= minLevel && r.message.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& r : records_) n += r.level == level ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace engine
