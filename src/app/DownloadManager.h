#pragma once
// Fetches the asset packs that are missing from the writable folder and unpacks them there.
//
// Created once by getInstance(), which checks the packs in table order and sends one GET per
// missing pack (addresses, CA file and time-outs from AppSettings); it never waits. Each answer
// arrives on the main thread: no answer logs "ダウンロードエラー2" and the error text, any status
// but 200 logs the address and "ダウンロードエラー1", and a 200 body is unpacked.
//
// Unpacking refuses entry names that could land outside the writable folder, writes every file
// through a temporary name, and writes a pack's marker file only after all its other entries
// were written; a refused entry counts as not written. So a pack counts as present only when it
// arrived whole, and an incomplete one is fetched again at the next start.
//
// No archive writes over the game's own files at the top of the writable folder (the tables,
// the key-value store, Settings.json, and what their writes leave beside them), and a pack
// fetched from its address writes only where that pack belongs: "Sound/" for the sound pack,
// "texture/" for the band pictures, files at the top for the movies and fonts. Such entries are
// skipped and logged. An archive that claims more than the download.maxPackBytes setting, or
// whose body is larger, writes nothing; entries are streamed to their files, never held whole.

#include <cstddef>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class DownloadManager : public engine::Node {
public:
    static DownloadManager* getInstance();
    // Drops the singleton; answers still on their way keep the old manager alive until they ran.
    static void destroyInstance();

    // One GET of the address; the answer is handled by onResponse.
    void download(const std::string& address);
    // Unpacks a zip archive held in memory into the writable folder (no pack's folder rule).
    void unzip(const unsigned char* bytes, size_t length);

private:
    DownloadManager() = default;
    bool init() override;
    void start();
    // pack: the index of the pack the address belongs to, or -1 for none.
    void onResponse(engine::HttpClient* client, engine::HttpResponse* response, int pack);
    void unzip(const unsigned char* bytes, size_t length, int pack);
};
