/*
 * Runs a cutting game on a box: the blade follows the finger, and reaching two different pieces in
 * one stroke without leaving the track cuts it open. Touches move the blade, and the physics
 * contacts this causes drive firstPiece, secondPiece and offTrack. cut opens the box, and
 * endStroke clears the stroke. Meanwhile update hides the cutter in the item list whenever the
 * blade stands in for it.
 */
#include "chapters/night_town/Cardboard2.h"

#include "app/NativeLauncher.h"
#include "data/ItemIds.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/PhysicsGameLayer.h"
#include "ui/ItemListLayer.h"

namespace {

const char* const FRONT = "front";
const engine::PhysicsMaterial MATERIAL(999.0f, 0.5f, 10.0f);
constexpr float BODY_MASS = 50.0f;
constexpr float CUT_VOLUME = 1.0f;

}  // namespace

Cardboard2* Cardboard2::create() { return engine::finishCreate(new Cardboard2()); }

// The flag belongs to the shared MemoManager, so it stays off for the life of this layer; the
// destructor sets it to true whatever it was before.
Cardboard2::Cardboard2() { MemoManager::getInstance()->memoEnabled = false; }

Cardboard2::~Cardboard2() {
    unscheduleUpdate();
    MemoManager::getInstance()->memoEnabled = true;
    // The layer can go while update has the cutter hidden, so it is shown again here.
    ItemManager::getInstance()->setVisible(ItemIds::CUTTER, true);
}

bool Cardboard2::init() {
    if (!GameLayer::init()) return false;
    sceneFileName = "Cardboard2.csb";
    root = loadSceneFile(sceneFileName);
    auto* front = findNode<engine::ui::Widget>(root, FRONT, sceneFileName);
    blade = findNode<engine::ui::ImageView>(root, BLADE, sceneFileName);
    openPicture = findNode<engine::ui::ImageView>(front, OPEN, sceneFileName);
    needle = findNode<engine::ui::ImageView>(front, ITEM, sceneFileName);
    // Without its pieces the box could never be cut; a layer that cannot be played is not built.
    if (!front || !blade || !openPicture || !needle) return false;
    views.pushBack(front);

    SceneManager::getInstance()->setGravity(engine::Vec2(0, 0), 1.0f);
    setItemEvent(ItemIds::NEEDLE, needle);
    loadLayer();
    adjusumentBarSize("Cardboard2");
    show();
    // Relies on loadLayer having set openPicture from the progress. An opened box has no cutter to
    // swap with the blade and needs no update.
    if (!openPicture->isVisible()) scheduleUpdate();
    ItemManager::getInstance()->hidden(true);
    return true;
}

void Cardboard2::loadLayer() {
    // The used cutter is what marks the box as open. Only a shut box gets physics bodies.
    const bool opened = ProgressManager::isUsed(ItemIds::CUTTER);
    if (!opened) setup();
    openPicture->setVisible(opened);
    needle->setVisible(opened && !ProgressManager::isGot(ItemIds::NEEDLE));
}

void Cardboard2::setup() {
    // Collision masks are 0 throughout, so the bodies report contacts without pushing each other.
    // The blade tests for pieces and track, and these test only for the blade, so pieces do not
    // report one another.
    setupObject(blade, BLADE_CATEGORY, 0, PIECE_CATEGORY | TRACK_CATEGORY);
    for (int i = 1; i <= PIECE_COUNT; ++i) {
        setupObject(findNode<engine::Node>(root, PIECE_PREFIX + std::to_string(i), sceneFileName), PIECE_CATEGORY, 0,
                    BLADE_CATEGORY);
    }
    setupObject(findNode<engine::Node>(root, std::string(TRACK_PREFIX) + "1", sceneFileName), TRACK_CATEGORY, 0,
                BLADE_CATEGORY);
}

void Cardboard2::setupObject(engine::Node* node, int category, int collision, int contactTest) {
    if (!node) return;
    // A layer uncovered again keeps the bodies it made when it was built.
    if (node->getPhysicsBody()) return;
    // The blade's body is a circle moved to its edge, so only that spot cuts and not the whole
    // picture. Pieces and track use their full size.
    engine::PhysicsBody* body =
        category == BLADE_CATEGORY
            ? engine::PhysicsBody::createCircle(BLADE_RADIUS, MATERIAL, engine::Vec2(BLADE_EDGE_X, BLADE_EDGE_Y))
            : engine::PhysicsBody::createBox(node->getContentSize(), MATERIAL, engine::Vec2(0, 0));
    if (!body) {
        engine::log("%s: \"%s\" gets no body", sceneFileName.c_str(), node->getName().c_str());
        return;
    }
    // The bodies are moved by their nodes, not by forces.
    body->setDynamic(false);
    body->setMass(BODY_MASS);
    body->setCategoryBitmask(category);
    body->setRotationEnable(true);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contactTest);
    // Halves the angle, so a node at 30 degrees ends at 15. The early return for a node with a
    // body also keeps a second setup from halving it again.
    node->setRotation(node->getRotation() / 2.0f);
    node->setPhysicsBody(body);
}

bool Cardboard2::cutterSelected() { return ItemManager::getInstance()->getCurrentItemType() == ItemIds::CUTTER; }

void Cardboard2::moveBlade(const engine::Vec2& point) {
    touchPosition = point;
    // The blade is raised above the finger, while touchPosition keeps the finger's own point,
    // which update checks against the band.
    blade->setPosition(engine::Vec2(point.x, point.y + BLADE_RAISE));
}

// A press only places the blade; touchMoved decides whether it shows, and contacts count only
// while it is visible.
void Cardboard2::touch(const engine::Vec2& point) { moveBlade(point); }

void Cardboard2::touchMoved(const engine::Vec2& point) {
    moveBlade(point);
    blade->setVisible(cutterSelected() && inBand(point.y));
    // Vibrates on each move once the stroke has reached its first piece.
    if (firstPiece) NativeLauncher::shortVibration();
}

void Cardboard2::touchEnded(const engine::Vec2& point) { endStroke(point); }

void Cardboard2::touchCanceled(const engine::Vec2& point) { endStroke(point); }

// Ended and cancelled touches both come here, so no piece is carried over into the next stroke.
void Cardboard2::endStroke(const engine::Vec2& point) {
    touchPosition = point;
    blade->setVisible(false);
    offTrack = false;
    firstPiece = nullptr;
    secondPiece = nullptr;
    // Covers a box that is already open while its cutter does not yet count as used.
    if (openPicture->isVisible() && !ProgressManager::isUsed(ItemIds::CUTTER))
        ItemManager::getInstance()->removeItem(ItemIds::CUTTER);
}

void Cardboard2::update(float) {
    // A touch position of (0, 0) counts as no touch. When any of these tests fails, the cutter
    // returns to the list.
    const bool standsIn = inBand(touchPosition.y) && touchPosition != engine::Vec2(0, 0) &&
                          !MemoManager::getInstance()->memoOpen && blade->isVisible() && cutterSelected();
    ItemManager::getInstance()->setVisible(ItemIds::CUTTER, !standsIn);
}

bool Cardboard2::onContactBegin(engine::PhysicsContact& contact) {
    engine::Node* a = PhysicsGameLayer::nodeOf(contact.getShapeA());
    engine::Node* b = PhysicsGameLayer::nodeOf(contact.getShapeB());
    if (!a || !b) return true;
    // Contact between blade and track alone does not advance the stroke.
    if (PhysicsGameLayer::categoryOf(a) != PIECE_CATEGORY && PhysicsGameLayer::categoryOf(b) != PIECE_CATEGORY) {
        return true;
    }
    engine::Node* piece = a == blade ? b : a;
    // Reaching piece 1 stores it as the first; reaching piece 2 next makes the cut. Meeting piece
    // 1 again instead clears secondPiece, and the stroke goes on waiting for another piece.
    if (!firstPiece && blade->isVisible()) {
        offTrack = false;
        firstPiece = piece;
        engine::log("First %s", piece->getName().c_str());
    } else if (!secondPiece && !offTrack && blade->isVisible()) {
        secondPiece = piece;
        engine::log("Second %s", piece->getName().c_str());
        if (secondPiece == firstPiece) {
            secondPiece = nullptr;
        } else {
            cut();
        }
    }
    return true;
}

void Cardboard2::onContactSeparate(engine::PhysicsContact& contact) {
    engine::Node* a = PhysicsGameLayer::nodeOf(contact.getShapeA());
    engine::Node* b = PhysicsGameLayer::nodeOf(contact.getShapeB());
    if (PhysicsGameLayer::categoryOf(a) != TRACK_CATEGORY && PhysicsGameLayer::categoryOf(b) != TRACK_CATEGORY) return;
    // Leaving the track forgets both pieces. The next piece touched becomes a new first one and
    // clears offTrack, so one piece from before the slip and one from after it cannot make a cut.
    offTrack = true;
    firstPiece = nullptr;
    secondPiece = nullptr;
}

void Cardboard2::cut() {
    // Stopped first, or update would go on setting the visibility of a cutter that is used up.
    unscheduleUpdate();
    auto* items = ItemManager::getInstance();
    // update has hidden the cutter while the blade stood in for it, so this is undone before the
    // item is removed.
    items->setVisible(ItemIds::CUTTER, true);
    items->removeItem(ItemIds::CUTTER);
    if (GameScene* game = FrameworkCommon::runningGameScene()) {
        if (ItemListLayer* bar = game->getItemListLayer()) bar->resetItemPositions();
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUTTER, CUT_VOLUME);
    // With category 0 the blade matches no contact mask, so the finished stroke brings no further
    // contacts.
    if (engine::PhysicsBody* body = blade->getPhysicsBody()) body->setCategoryBitmask(0);
    blade->setVisible(false);
    openPicture->setVisible(true);
    needle->setVisible(true);
}
