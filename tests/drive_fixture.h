// Runs velmora-drive scripts in-process, for scenario tests, and reads their output.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drive.h"

namespace velmora {

struct DriveResult {
  int code = 0;
  std::string out;
  std::string err;
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// Runs a whole script in a fresh session.
inline DriveResult Drive(const std::string& script) {
  DriveResult r;
  std::istringstream in(script);
  std::ostringstream out, err;
  r.code = RunDriveScript(in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// A session kept open between steps, so a test can run a script in pieces and look at the
// game in between.
class DriveSteps {
 public:
  DriveSteps() : session_(std::make_unique<DriveSession>(out_, err_)) {}

  // Runs more script; returns what it printed. A failed line fails the test's expectation
  // through ok().
  std::string Run(const std::string& script) {
    out_.str("");
    std::istringstream in(script);
    ok_ = session_->RunScript(in) == 0 && ok_;
    return out_.str();
  }
  // FIELD=VALUE lines of a print as a map.
  std::map<std::string, std::string> Print(const std::string& fields) {
    std::map<std::string, std::string> values;
    std::istringstream in(Run("print " + fields + "\n"));
    for (std::string line; std::getline(in, line);) {
      const auto eq = line.find('=');
      if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
  }
  std::string Field(const std::string& name) { return Print(name)[name]; }
  bool ok() const { return ok_; }
  std::string errors() const { return err_.str(); }
  DriveSession& session() { return *session_; }

 private:
  std::ostringstream out_, err_;
  std::unique_ptr<DriveSession> session_;
  bool ok_ = true;
};

}  // namespace velmora
