#pragma once
// The zip module: read-only archives opened from memory.
//
//   std::unique_ptr<engine::ZipFile> zip = engine::ZipFile::createFromData(bytes, length);
//   if (!zip) return;  // not an archive; the reason is in the log
//   for (size_t i = 0; i < zip->getEntryCount(); ++i) {
//       if (zip->isDirectory(i)) { makeFolder(zip->getEntryNames()[i]); continue; }
//       std::vector<unsigned char> content;
//       if (zip->readEntry(i, content)) store(zip->getEntryNames()[i], content);
//   }
//
// ZipFile  createFromData (copies the bytes), entry names in archive order (unchanged, as
//          stored), isDirectory, readEntry by index or name, getLastError.

#include "engine/zip/ZipFile.h"
