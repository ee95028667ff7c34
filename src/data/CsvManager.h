#pragma once
// The registry of the progress tables: each is loaded at its first request and kept for the
// life of the process, so every record naming a file works on the same table. saveAll writes
// every loaded table that changed since it was read or last written, whole, as one save (each
// file synced, all renamed, the folder synced once). The registry's start removes what saves
// killed before their rename left in the writable folder.

#include <string>

#include "data/CsvData.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"

class CsvManager : public engine::Ref {
public:
    static CsvManager* getInstance();
    static void destroyInstance();

    // The cached table; loaded (and cached) on first request. Never null. The registry keeps it.
    CsvData* getCsvData(const std::string& fileName);
    // Saves every cached table that changed; false when any of them could not be written.
    bool saveAll();

protected:
    static CsvManager* create();
    bool init();
    // Rewrites the saved copy of the Japanese hint table in normalised form at every start.
    void fix();
    CsvData* createCsvData(const std::string& fileName);

private:
    CsvManager() = default;
    engine::Map<std::string, CsvData*> csvMap;
};
