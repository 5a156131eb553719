#pragma once
// Starts a program as the desktop starts it: in a folder of its own, with the
// environment given and nothing else, no input, and what it says (output and
// errors) written to a log file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace tavlero::test {

// The started process, or -1 when it could not be started. `words` holds the
// program's path, then its arguments.
inline pid_t spawnLogged(std::vector<std::string> words, std::vector<std::string> environment, const QString& folder,
                         const QString& log, bool appendToLog) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const QByteArray logPath = QFile::encodeName(log);
  const QByteArray in = QFile::encodeName(folder);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logPath.constData(),
                                   O_WRONLY | O_CREAT | (appendToLog ? O_APPEND : O_TRUNC), 0644);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&files, in.constData());
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

}  // namespace tavlero::test
