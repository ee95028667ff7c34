#pragma once
// The io module: files, the key-value store, textures, sprite sheets, property lists, particle
// settings and scene files.
//
// FileUtils          search paths, the writable folder, whole-file reads, atomic writes
// UserDefault        the typed key-value store
// Texture2D          a picture known by file and header size; no pixels
// TextureCache       one texture per file; removal never breaks a node that holds one
// PlistValue         a property-list value tree (dicts keep key order)
// PlistReader        XML property lists, and "{x,y}" / "{{x,y},{w,h}}" strings
// SpriteFrame        one picture inside a sprite sheet
// SpriteFrameCache   sprite frames by name, loaded and removed per sheet
// ParticleConfig     an emitter's settings from a particle list
// SceneFileNode      the description of one scene-file node
// SceneFileReader    reads and validates scene files (schema: SceneFileFormat.md)
// SceneFileCache     the scene files' trees, read once per process

#include "engine/io/FileUtils.h"
#include "engine/io/ParticleConfig.h"
#include "engine/io/PlistReader.h"
#include "engine/io/PlistValue.h"
#include "engine/io/SceneFileCache.h"
#include "engine/io/SceneFileNode.h"
#include "engine/io/SceneFileReader.h"
#include "engine/io/SpriteFrame.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/Texture2D.h"
#include "engine/io/TextureCache.h"
#include "engine/io/UserDefault.h"
