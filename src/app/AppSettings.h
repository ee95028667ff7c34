#pragma once
// The values the game leaves to its deployment: pack download addresses, host class paths, link
// texts, a few game constants and the HTTP transfer settings.
//
// Sources, later ones winning key by key: the built-in defaults, the shipped file
// "res/Settings.json" (found through the resource root), then a file "Settings.json" in the
// writable folder, which a host may drop there to override single keys. A host that keeps its
// settings elsewhere calls loadFile with that path after load. A missing shipped file, a broken
// file or a value of the wrong type is logged and leaves the values it would have replaced. The
// keypad passcode is never written to the log.

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

class AppSettings : public engine::Ref {
public:
    static constexpr const char* FILE_NAME = "Settings.json";
    static constexpr const char* SHIPPED_FILE = "res/Settings.json";
    // The largest settings file read: one that is larger, or is no regular file, is ignored.
    static constexpr size_t FILE_LIMIT = 1024 * 1024;

    // Created on first use, with load() already run.
    static AppSettings* getInstance();
    static void destroyInstance();

    // Back to the built-in defaults, then the shipped file, then the writable folder's file.
    void load();
    // Applies the keys of one file over the current values; false (logged) when the file is
    // missing, cannot be read, is larger than FILE_LIMIT or is not a JSON object.
    bool loadFile(const std::string& path);

    // Pack download addresses (HTTPS).
    const std::string& getTitleMovieUrl() const { return _titleMovieUrl; }
    const std::string& getChineseFontUrl() const { return _chineseFontUrl; }
    const std::string& getKoreanFontUrl() const { return _koreanFontUrl; }
    const std::string& getSoundUrl() const { return _soundUrl; }
    const std::string& getBandPictureUrl() const { return _bandPictureUrl; }
    const std::string& getEndingMovieUrl() const { return _endingMovieUrl; }
    // The most bytes one pack may take, as downloaded and as unpacked; a larger pack fails whole.
    long getMaxPackBytes() const { return _maxPackBytes; }

    // HTTP transfer: CA bundle ("" for the system's), time-outs in seconds.
    const std::string& getHttpCaFile() const { return _httpCaFile; }
    int getHttpConnectTimeout() const { return _httpConnectTimeout; }
    int getHttpReadTimeout() const { return _httpReadTimeout; }

    // Java class paths, slash-separated.
    const std::string& getHostActivityClass() const { return _hostActivityClass; }
    const std::string& getHostAdsClass() const { return _hostAdsClass; }

    // Link texts handed to the host.
    const std::string& getAboutAsUrl() const { return _aboutAsUrl; }
    const std::string& getTwitterUrl() const { return _twitterUrl; }
    const std::string& getMenuStoreUrl() const { return _menuStoreUrl; }
    const std::string& getClearStoreUrl() const { return _clearStoreUrl; }
    const std::string& getFollowUrl() const { return _followUrl; }

    // Seconds since the epoch.
    long getReleaseDate() const { return _releaseDate; }
    const std::string& getMovieRewardAdUnitId() const { return _movieRewardAdUnitId; }
    const std::string& getPasscode() const { return _passcode; }
    // The float handed to the host's vibration calls.
    float getVibrationValue() const { return _vibrationValue; }

private:
    friend struct AppSettingsKeys;
    AppSettings();
    void setDefaults();

    std::string _titleMovieUrl;
    std::string _chineseFontUrl;
    std::string _koreanFontUrl;
    std::string _soundUrl;
    std::string _bandPictureUrl;
    std::string _endingMovieUrl;
    long _maxPackBytes = 0;
    std::string _httpCaFile;
    int _httpConnectTimeout = 0;
    int _httpReadTimeout = 0;
    std::string _hostActivityClass;
    std::string _hostAdsClass;
    std::string _aboutAsUrl;
    std::string _twitterUrl;
    std::string _menuStoreUrl;
    std::string _clearStoreUrl;
    std::string _followUrl;
    long _releaseDate = 0;
    std::string _movieRewardAdUnitId;
    std::string _passcode;
    float _vibrationValue = 0.0f;
};
