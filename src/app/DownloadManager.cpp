#include "app/DownloadManager.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "app/AppSettings.h"
#include "data/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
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
};

// Checked, and requested, in this order.
const Pack kPacks[] = {
    {Devices::ALL, "title.mp4", &AppSettings::getTitleMovieUrl},
    {Devices::CHINESE, "ZCOOLQingKeHuangYou-Regular.ttf", &AppSettings::getChineseFontUrl},
    {Devices::KOREAN, "NanumBarunGothic.ttf", &AppSettings::getKoreanFontUrl},
    {Devices::ALL, "Sound/knife-throw1.mp3", &AppSettings::getSoundUrl},
    {Devices::ALL, "texture/ToolboxInput15 3.jpg", &AppSettings::getBandPictureUrl},
    {Devices::ALL, "ending_movie.mp4", &AppSettings::getEndingMovieUrl},
};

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

    const std::string writable = files.getWritablePath();
    for (const Pack& pack : kPacks) {
        if (!checkedOnThisDevice(pack.checkedOn)) continue;
        if (files.isFileExist(writable + pack.marker)) continue;
        download((settings->*pack.address)());
    }
}

void DownloadManager::download(const std::string& address) {
    auto* request = new engine::HttpRequest();
    request->setUrl(address);
    request->setRequestType(engine::HttpRequest::Type::GET);
    // The answer keeps the manager alive, so it may arrive after destroyInstance.
    engine::RefPtr<DownloadManager> self(this);
    request->setResponseCallback([self](engine::HttpClient* client, engine::HttpResponse* response) {
        self->onResponse(client, response);
    });
    engine::HttpClient::getInstance()->send(request);
    request->releaseRef();
}

void DownloadManager::onResponse(engine::HttpClient*, engine::HttpResponse* response) {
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
        unzip(body.data(), body.size());
        return;
    }
    const std::string address = response->getHttpRequest() ? response->getHttpRequest()->getUrl() : std::string();
    engine::log("%s", address.c_str());
    engine::log("ダウンロードエラー1");
}

void DownloadManager::unzip(const unsigned char* bytes, size_t length) {
    if (!bytes || length == 0) {
        engine::log("unzip: empty body; nothing written");
        return;
    }
    std::string error;
    std::unique_ptr<engine::ZipFile> archive = engine::ZipFile::createFromData(bytes, length, &error);
    if (!archive) {
        engine::log("unzip: not a readable archive (%s); nothing written", error.c_str());
        return;
    }

    auto& files = engine::FileUtils::getInstance();
    const std::string writable = files.getWritablePath();
    if (!files.isDirectoryExist(writable)) files.createDirectory(writable);

    const auto& names = archive->getEntryNames();
    std::vector<size_t> markers;
    bool allWritten = true;

    // Writes one file entry; false when it could not be written whole.
    auto writeFile = [&](size_t index, const std::string& relative) {
        const std::string& name = names[index];
        const std::string target = writable + relative;
        // The folder must already exist: either it was there or an earlier entry made it.
        if (!files.isDirectoryExist(fs::path(target).parent_path().string())) return false;
        std::vector<unsigned char> content;
        if (!archive->readEntry(index, content)) return false;
        if (!files.writeDataToFile(content, target)) return false;
        content.clear();
        content.shrink_to_fit();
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
        if (name.back() == '/') {
            const std::string folder = writable + relative;
            if (files.isDirectoryExist(folder)) continue;
            if (files.createDirectory(folder)) {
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
