/*
 * Lets the user walk the disk through linked lists of drives, directories and files. A new drive
 * or directory passes through setDirectory, which selects the matching drive, rebuilds the
 * directory list and hands the path to setFilePath, whose refreshFiles lists the files that match
 * pattern_. A new pattern only repeats that last step. setUp fills the drives and sets the pattern
 * before its own setDirectory call, which reads both. filePath_ is kept apart from directory_, so
 * the file list can be emptied while the directory list stays.
 */
#include "pictures/FileBrowser.h"

#include "pictures/FilePatterns.h"
#include "platform/DiskVolumes.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WholePartsCombo.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace tavlero::pictures {
FileBrowser::FileBrowser(QWidget* parent)
    : QObject(parent),
      drvsource_(new QComboBox(parent)),
      dirsource_(new QListWidget(parent)),
      filesource_(new QListWidget(parent)),
      PatternCombo_(new gui::WholePartsCombo(parent)) {
  drvsource_->setObjectName(QStringLiteral("drvsource"));
  dirsource_->setObjectName(QStringLiteral("dirsource"));
  filesource_->setObjectName(QStringLiteral("filesource"));
  PatternCombo_->setObjectName(QStringLiteral("PatternCombo"));
  PatternCombo_->setEditable(false);
  // activated follows the user's choice only, so setCurrentIndex in selectDriveOf does not come
  // back into chooseDrive.
  connect(drvsource_, &QComboBox::activated, this, &FileBrowser::chooseDrive);
  connect(PatternCombo_, &QComboBox::activated, this, &FileBrowser::choosePattern);
  connect(dirsource_, &QListWidget::itemActivated, this, &FileBrowser::onDirectoryActivated);
  connect(filesource_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    emit fileChosen(listedFilePath(filePath_, item->text()));
  });
  connect(filesource_, &QListWidget::itemDoubleClicked, this, [this] { emit fileDoubleClicked(); });
}

void FileBrowser::setUp() {
  // While filling_ is set, chooseDrive and choosePattern return at once, so filling a list cannot
  // change the directory or the pattern.
  filling_ = true;
  PatternCombo_->clear();
  PatternCombo_->addItems(patternEntries());
  PatternCombo_->setCurrentIndex(0);
  filling_ = false;
  pattern_ = patternOfEntry(patternEntries().at(0));
  fillDrives();
  setDirectory(QDir::currentPath());
}

void FileBrowser::layoutLists(int w, int patternTop) {
  using gui::twipsToPixelsX;
  using gui::twipsToPixelsY;
  const int driveHeight = 330;
  const int patternHeight = 330;
  const int dirTop = 60 + driveHeight + 60;
  // Two lists with a gap after each, the second gap above the pattern list.
  const int h = std::max(100, (patternTop - dirTop - 60 - 60) / 2);
  // With patternTop 4570, dirTop is 450, h is (4570 - 450 - 120) / 2 = 2000 and fileTop is 2510,
  // so the file list ends at 4510, 60 twips above the pattern list.
  const int fileTop = dirTop + h + 60;
  drvsource_->setGeometry(twipsToPixelsX(60), twipsToPixelsY(60), twipsToPixelsX(w), twipsToPixelsY(driveHeight));
  PatternCombo_->setGeometry(twipsToPixelsX(60), twipsToPixelsY(patternTop), twipsToPixelsX(w),
                             twipsToPixelsY(patternHeight));
  dirsource_->setGeometry(twipsToPixelsX(60), twipsToPixelsY(dirTop), twipsToPixelsX(w), twipsToPixelsY(h));
  filesource_->setGeometry(twipsToPixelsX(60), twipsToPixelsY(fileTop), twipsToPixelsX(w), twipsToPixelsY(h));
}

QString FileBrowser::drive() const { return drvsource_->currentData().toString(); }

void FileBrowser::fillDrives() {
  filling_ = true;
  drvsource_->clear();
  for (const QString& root : DriveRoots()) drvsource_->addItem(root, root);
  filling_ = false;
}

void FileBrowser::selectDriveOf(const QString& path) {
  // The drive of a path is the longest listed root it lies under.
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < drvsource_->count(); ++i) {
    const QString root = drvsource_->itemData(i).toString();
    // The added "/" keeps "/mnt/usb2" from matching the root "/mnt/usb". For "/mnt/usb/pics" both
    // "/" and "/mnt/usb" match, and the longer wins.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if ((path == root || path.startsWith(prefix)) && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  // When no listed root matches, the list keeps its selection.
  if (best >= 0) drvsource_->setCurrentIndex(best);
}

void FileBrowser::setDirectory(const QString& path) {
  directory_ = QDir(path).absolutePath();
  selectDriveOf(directory_);
  fillDirectories();
  setFilePath(directory_);
}

void FileBrowser::fillDirectories() {
  // As a directory tree shows it: the path from the root down, opened, then
  // the directory's own subdirectories one step further in.
  dirsource_->clear();
  dirsource_->setToolTip(directory_);
  QStringList chain;
  // "/srv/pics" gives "/", "/srv", "/srv/pics". A failed cdUp ends the climb, and the chain then
  // starts below the root.
  for (QDir up(directory_);; ) {
    chain.prepend(up.absolutePath());
    if (up.isRoot() || !up.cdUp()) break;
  }
  int depth = 0;
  for (const QString& path : chain) {
    // The file name of "/" is empty, so the first entry shows its whole path.
    const QString name = depth == 0 ? path : QFileInfo(path).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, dirsource_);
    item->setData(Qt::UserRole, path);
    ++depth;
  }
  // depth now equals the chain's length, so the row before it is directory_ itself: row 2 for
  // "/srv/pics", whose subdirectories are then indented by six spaces.
  dirsource_->setCurrentRow(depth - 1);
  const QDir dir(directory_);
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, dirsource_);
    item->setData(Qt::UserRole, dir.absoluteFilePath(sub));
  }
}

void FileBrowser::onDirectoryActivated(QListWidgetItem* item) {
  const QString path = item->data(Qt::UserRole).toString();
  // Activating the open directory changes nothing, and one deleted since it was listed is ignored.
  if (path != directory_ && QFileInfo(path).isDir()) setDirectory(path);
}

void FileBrowser::setFilePath(const QString& path) {
  filePath_ = path;
  refreshFiles();
}

void FileBrowser::refreshFiles() {
  filesource_->clear();
  // QDir takes an empty path as the working directory, whose files would be listed instead.
  if (filePath_.isEmpty()) return;
  QDir dir(filePath_);
  // Name filters match either case: pictures from Windows often carry ".BMP".
  dir.setNameFilters(nameFiltersOf(pattern_));
  filesource_->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FileBrowser::chooseDrive(int index) {
  if (filling_ || index < 0) return;
  const QString root = drvsource_->itemData(index).toString();
  if (!QFileInfo(root).isDir() || !QFileInfo(root).isReadable()) {
    // A drive that cannot be read: the list returns to the directory's drive.
    selectDriveOf(directory_);
    return;
  }
  setDirectory(root);
}

void FileBrowser::choosePattern(int index) {
  if (filling_ || index < 0) return;
  pattern_ = patternOfEntry(PatternCombo_->itemText(index));
  refreshFiles();
}

}  // namespace tavlero::pictures
