#include "app/DownloadManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "app/AppSettings.h"
#include "data/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/network/Network.h"
#include "engine/platform/Device.h"
#include "engine/zip/ZipFile.h"


namespace fs = std::filesystem;

namespace {

DownloadManager* s_instance = nullptr;

enum class Devices { ALL, CHINESE, KOREAN };

struct Pack {
    Devices checkedOn;
    const char* marker;
    const std::string& (AppSettings::*address)() const;
    // Where the pack may write: inside this folder, or "" for files at the top of the writable
    // folder only.
    const char* folder;
};

// Checked, and requested, in this order.
const Pack kPacks[] = {
    {Devices::ALL, "title.mp4", &AppSettings::getTitleMovieUrl, ""},
    {Devices::CHINESE, "ZCOOLQingKeHuangYou-Regular.ttf", &AppSettings::getChineseFontUrl, ""},
    {Devices::KOREAN, "NanumBarunGothic.ttf", &AppSettings::getKoreanFontUrl, ""},
    {Devices::ALL, "Sound/knife-throw1.mp3", &AppSettings::getSoundUrl, "Sound/"},
    {Devices::ALL, "texture/ToolboxInput15 3.jpg", &AppSettings::getBandPictureUrl, "texture/"},
    {Devices::ALL, "ending_movie.mp4", &AppSettings::getEndingMovieUrl, ""},
};
constexpr int NO_PACK = -1;

bool endsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool startsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

// The game's own files at the top of the writable folder, and what their writes and repairs
// leave beside them: no archive may write over them.
bool isGameFile(const std::string& relative) {
    if (relative.find('/') != std::string::npos) return false;
    for (const std::string& own : {std::string(AppSettings::FILE_NAME), std::string(engine::UserDefault::FILE_NAME)}) {
        if (relative == own || startsWith(relative, own + ".")) return true;
    }
    return endsWithNoCase(relative, ".csv") || relative.find(".csv.") != std::string::npos ||
           relative.find(".CSV.") != std::string::npos;
}

// Whether the pack may write the entry (a clean relative path; folders end with '/').
bool withinPack(int pack, const std::string& relative, bool folder) {
    if (pack == NO_PACK) return true;
    const std::string scope = kPacks[pack].folder;
    if (scope.empty()) return !folder && relative.find('/') == std::string::npos;
    const std::string inside = relative + (folder ? "/" : "");
    return inside == scope || (startsWith(inside, scope) && inside.size() > scope.size());
}

bool checkedOnThisDevice(Devices devices) {
    const engine::LanguageType language = engine::Device::getLanguage();
    switch (devices) {
        case Devices::ALL: return true;
        case Devices::CHINESE: return language == engine::LanguageType::CHINESE;
        case Devices::KOREAN: return language == engine::LanguageType::KOREAN;
    }
    return false;
}

bool isMarker(const std::string& relative) {
    for (const Pack& pack : kPacks) {
        if (relative == pack.marker) return true;
    }
    return false;
}

// The entry name as a clean relative path ("a/./b/" -> "a/b"), or "" when the name could reach
// outside the folder it is unpacked into or is not a plain path at all.
std::string normalisedRelative(const std::string& name) {
    if (name.empty() || name.front() == '/') return "";
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return "";
    std::string result;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string segment = name.substr(start, end - start);
        start = end + 1;
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") return "";
        for (char c : segment) {
            if (c == '\\' || c == '\0') return "";
        }
        if (!result.empty()) result += '/';
        result += segment;
    }
    return result;
}

// True when the path, with symbolic links followed as far as they exist, stays inside root.
bool staysInside(const std::string& root, const std::string& path) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto b = base.begin();
    auto t = target.begin();
    for (; b != base.end(); ++b, ++t) {
        if (b->empty()) continue;  // the trailing separator of the root
        if (t == target.end() || *b != *t) return false;
    }
    return t != target.end();
}

}  // namespace

DownloadManager* DownloadManager::getInstance() {
    if (!s_instance) {
        auto* manager = new DownloadManager();
        if (!manager->init()) {
            manager->releaseRef();
            return nullptr;
        }
        s_instance = manager;
        s_instance->start();
    }
    return s_instance;
}

void DownloadManager::destroyInstance() {
    if (s_instance) {
        s_instance->releaseRef();
        s_instance = nullptr;
    }
}

bool DownloadManager::init() { return engine::Node::init(); }

void DownloadManager::start() {
    const AppSettings* settings = AppSettings::getInstance();
    auto& files = engine::FileUtils::getInstance();

    auto* client = engine::HttpClient::getInstance();
    std::string caFile = settings->getHttpCaFile();
    if (!caFile.empty() && !files.isAbsolutePath(caFile)) {
        const std::string found = files.fullPathForFilename(caFile);
        if (found.empty()) {
            engine::log("download: CA file %s not found", caFile.c_str());
        } else {
            caFile = found;
        }
    }
    client->setSslCaFile(caFile);
    client->setTimeoutForConnect(settings->getHttpConnectTimeout());
    client->setTimeoutForRead(settings->getHttpReadTimeout());
    client->setMaxBodySize(static_cast<unsigned long long>(settings->getMaxPackBytes()));

    const std::string writable = files.getWritablePath();
    for (const Pack& pack : kPacks) {
        if (!checkedOnThisDevice(pack.checkedOn)) continue;
        if (files.isFileExist(writable + pack.marker)) continue;
        download((settings->*pack.address)());
    }
}

void DownloadManager::download(const std::string& address) {
    // The pack whose address this is decides where its archive may write.
    int pack = NO_PACK;
    const AppSettings* settings = AppSettings::getInstance();
    for (size_t i = 0; i < std::size(kPacks) && pack == NO_PACK; ++i) {
        if ((settings->*kPacks[i].address)() == address) pack = static_cast<int>(i);
    }
    auto* request = new engine::HttpRequest();
    request->setUrl(address);
    request->setRequestType(engine::HttpRequest::Type::GET);
    // The answer keeps the manager alive, so it may arrive after destroyInstance.
    engine::RefPtr<DownloadManager> self(this);
    request->setResponseCallback([self, pack](engine::HttpClient* client, engine::HttpResponse* response) {
        self->onResponse(client, response, pack);
    });
    engine::HttpClient::getInstance()->send(request);
    request->releaseRef();
}

void DownloadManager::onResponse(engine::HttpClient*, engine::HttpResponse* response, int pack) {
    if (!response) {
        engine::log("download: an answer without a response; ignored");
        return;
    }
    if (!response->isSucceed() && response->getResponseCode() == 0) {
        engine::log("ダウンロードエラー2");
        engine::log("%s", response->getErrorBuffer().c_str());
        return;
    }
    if (response->isSucceed() && response->getResponseCode() == 200) {
        const auto& body = response->getResponseData();
        unzip(body.data(), body.size(), pack);
        return;
    }
    const std::string address = response->getHttpRequest() ? response->getHttpRequest()->getUrl() : std::string();
    engine::log("%s", address.c_str());
    engine::log("ダウンロードエラー1");
}

void DownloadManager::unzip(const unsigned char* bytes, size_t length) { unzip(bytes, length, NO_PACK); }

void DownloadManager::unzip(const unsigned char* bytes, size_t length, int pack) {
    if (!bytes || length == 0) {
        engine::log("unzip: empty body; nothing written");
        return;
    }
    std::string error;
    // Read in place: the body is not copied a second time.
    std::unique_ptr<engine::ZipFile> archive = engine::ZipFile::openBuffer(bytes, length, &error);
    if (!archive) {
        engine::log("unzip: not a readable archive (%s); nothing written", error.c_str());
        return;
    }
    const auto& names = archive->getEntryNames();

    // What the entries claim is checked before anything is written, and each entry is held to
    // its claim as it is read, so the limit holds for what really comes out.
    const unsigned long long limit = static_cast<unsigned long long>(AppSettings::getInstance()->getMaxPackBytes());
    unsigned long long claimed = 0;
    bool tooLarge = false;
    for (size_t index = 0; index < names.size() && !tooLarge; ++index) {
        const unsigned long long size = archive->getEntrySize(index);
        tooLarge = size > limit - claimed;
        if (!tooLarge) claimed += size;
    }
    if (tooLarge) {
        engine::log("unzip: the archive unpacks to more than the limit of %llu bytes (download.maxPackBytes); "
                    "nothing written",
                    limit);
        return;
    }

    auto& files = engine::FileUtils::getInstance();
    const std::string writable = files.getWritablePath();
    if (!files.isDirectoryExist(writable)) files.createDirectory(writable);

    std::vector<size_t> markers;
    bool allWritten = true;

    // Writes one file entry as it is read; false when it could not be written whole.
    auto writeFile = [&](size_t index, const std::string& relative) {
        const std::string& name = names[index];
        const std::string target = writable + relative;
        // The folder must already exist: either it was there or an earlier entry made it.
        if (!files.isDirectoryExist(fs::path(target).parent_path().string())) return false;
        const bool written = files.writeStreamToFile(target, [&](const engine::FileUtils::PieceWriter& write) {
            return archive->readEntry(index, [&write](const unsigned char* data, size_t size) { return write(data, size); });
        });
        if (!written) return false;
        engine::log("filename %s", name.c_str());
        engine::log("%s", TimeManager::getInstance()->getCurrentTime().c_str());
        return true;
    };

    for (size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        const std::string relative = normalisedRelative(name);
        if (relative.empty() || !staysInside(writable, writable + relative)) {
            // A skipped entry leaves the pack incomplete, so its marker must not claim otherwise.
            engine::log("unzip: skipped unsafe entry name %s", name.c_str());
            allWritten = false;
            continue;
        }
        const bool folder = name.back() == '/';
        if (isGameFile(relative)) {
            engine::log("unzip: skipped %s, which is the game's own file", name.c_str());
            continue;
        }
        if (!withinPack(pack, relative, folder)) {
            engine::log("unzip: skipped %s, outside what the pack of %s may write", name.c_str(), kPacks[pack].marker);
            continue;
        }
        if (folder) {
            const std::string path = writable + relative;
            if (files.isDirectoryExist(path)) continue;
            if (files.createDirectory(path)) {
                engine::log("CREATE FOLDER:%s", (writable + name).c_str());
            } else {
                allWritten = false;
            }
            continue;
        }
        if (isMarker(relative)) {
            markers.push_back(index);
            continue;
        }
        if (!writeFile(index, relative)) allWritten = false;
    }

    for (size_t index : markers) {
        const std::string relative = normalisedRelative(names[index]);
        if (!allWritten) {
            engine::log("unzip: %s not written because another entry failed", relative.c_str());
            continue;
        }
        writeFile(index, relative);
    }
}
