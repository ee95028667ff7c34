/*
 * Shows a gauge picture with a black cover hung from its top edge: init builds the cover once, and
 * setPower afterwards only rescales its height.
 */
#include "minigames/PowerGauge.h"

#include <algorithm>

#include "data/Constants.h"
#include "engine/base/Create.h"
#include "engine/core/LayerColor.h"

namespace {
const engine::Vec2 POSITION(30, 400);
const engine::Size SIZE(40, 450);
constexpr float SCALE = 0.8f;
constexpr float COVER_MARGIN = 10.0f;
const engine::Vec2 COVER_ANCHOR(0.5f, 1.0f);
}  // namespace

PowerGauge* PowerGauge::create() { return engine::finishCreate(new PowerGauge()); }

PowerGauge::~PowerGauge() = default;

bool PowerGauge::init() {
    if (!engine::Sprite::init()) return false;
    setTextureFile(Constants::ImageFileName::GAUGE);
    setPosition(POSITION);
    // The cover is cut to the picture's own size, before the gauge takes its display size.
    createBlackLayer();
    setContentSize(SIZE);
    setScale(SCALE);
    return true;
}

void PowerGauge::createBlackLayer() {
    const engine::Size size = getContentSize();
    const float width = std::max(0.0f, size.width - COVER_MARGIN);
    const float height = std::max(0.0f, size.height - COVER_MARGIN);
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), width, height);
    if (!layer) return;
    // Without this the layer would be placed by its bottom left corner, and the position below,
    // which is meant for its top centre, would put it above the picture.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(COVER_ANCHOR);
    layer->setPosition(engine::Vec2(size.width * 0.5f, size.height - COVER_MARGIN / 2));
    addChild(layer);
    cover = layer;
}

void PowerGauge::setPower(int power) {
    if (!cover) return;
    // A negative power would stretch the cover past the gauge.
    const int p = std::clamp(power, MIN_POWER, MAX_POWER);
    // The factor is the hidden share of the cover's height: power 30 gives (100 - 30) * 0.01 =
    // 0.7, and power 100 gives 0.
    cover->setScaleY(static_cast<float>(MAX_POWER - p) * 0.01f);
}
