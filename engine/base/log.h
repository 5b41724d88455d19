#pragma once
// Levelled logging. Everything the engine and the game report goes through here so
// tests can capture it and the desktop build can print it.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogRecord {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogRecord&)>;

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // The console sink prints records at or above this level (default Info).
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();

  // Extra sinks see every record. Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

const char* ToString(LogLevel level);

// Collects every record written while it lives; tests assert on it.
class LogCapture {
 public:
  explicit LogCapture(bool quietConsole = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogRecord> Records() const;
  // Records at exactly this level.
  std::vector<std::string> Messages(LogLevel level) const;
  // True when some record at or above `minLevel` contains `fragment`.
  bool Contains(std::string_view fragment, LogLevel minLevel = LogLevel::Debug) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogRecord> records_;
  int sinkId_ = 0;
  LogLevel previousConsole_;
  bool quiet_;
};

}  // namespace engine
