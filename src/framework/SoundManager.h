/*
 * Names the sound files and their playing volumes, and declares the single node that plays them as
 * music or as effects. A caller fetches the node through getInstance and hands it an entry of the
 * file table with a volume. Music is one track at a time, with a fade, a pause and a default
 * volume kept as state in the node, while effects are separate calls that can also be delayed. The
 * node also holds a scheduler of its own for the audio engine, because the end of a track is
 * noticed only while that clock runs.
 */
#pragma once
// Background music and sound effects from the writable folder's "Sound/". Music follows the
// story stage; effects and music honour the two volume settings (0 or 100). Volumes are clamped
// to [0, 1].

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

// One shared object, reached through the static functions. The constructor is protected, so code
// outside the class cannot make a second manager whose fade count and audio clock would compete
// with the first for the same music.
class SoundManager : public engine::Node {
public:
    // The sound table: each entry is its own array, so the music rules can tell entries apart
    // by identity even where two name the same file (SE_ON and YES_BTN).
    struct fileName {
        // These are arrays, not pointers to literals, for a reason: a compiler may give two equal
        // literals one address, but two named arrays keep two addresses. BGM_STAGE_CLEAR and
        // STAGE_CLEAR both hold "stageclear.mp3" and still differ as pointers. As static constexpr
        // members they are inline from C++17 on, so each source file sees the same address. A
        // literal or a copied string with the same text matches no entry by identity.
        static constexpr char BGM_MAGURO[] = "bgm_maguro.mp3";
        static constexpr char GULL[] = "gull.mp3";
        static constexpr char ROULETTE[] = "roulette.mp3";
        static constexpr char OPENING[] = "opening.mp3";
        static constexpr char ENDING[] = "ending.mp3";
        static constexpr char CLOCK_ENDLESS[] = "clock_endless.mp3";
        static constexpr char GETA[] = "geta.mp3";
        static constexpr char BICYCLE_BELL[] = "bicycle_bell.mp3";
        static constexpr char SURIBACHI[] = "suribachi.mp3";
        static constexpr char CART[] = "cart.mp3";
        static constexpr char TEMPLE[] = "temple.mp3";
        static constexpr char SHAMISEN[] = "shamisen.mp3";
        static constexpr char KAERU[] = "kaeru.mp3";
        static constexpr char SHISHIODOSHI[] = "shishiodoshi.mp3";
        static constexpr char HELICOPTER[] = "helicopter.mp3";
        static constexpr char KAERU_JUMP[] = "kaeru_jump.mp3";
        static constexpr char CHOUCHIN_ACTION[] = "chouchin_action.mp3";
        static constexpr char TOOLBOX[] = "toolbox.mp3";
        static constexpr char HAMMER[] = "hammer.mp3";
        static constexpr char KIRAKIRA[] = "kirakira.mp3";
        static constexpr char PEDAL[] = "pedal.mp3";
        static constexpr char SPRAY[] = "spray.mp3";
        static constexpr char HIT[] = "hit.mp3";
        static constexpr char ON_OFF[] = "on_off.mp3";
        static constexpr char BTN_CUTE2[] = "btn_cute2.mp3";
        static constexpr char BUTTON[] = "button.mp3";
        static constexpr char CHAIN[] = "chain.mp3";
        static constexpr char BREAK_VASE[] = "break_vase.mp3";
        static constexpr char PICKEL[] = "pickel.mp3";
        static constexpr char CHAINSAW[] = "chainsaw.mp3";
        static constexpr char RECOVERY[] = "recovery.mp3";
        static constexpr char ITEM_MIX[] = "item_mix.mp3";
        static constexpr char BONFIRE[] = "bonfire.mp3";
        static constexpr char KNOCK2[] = "knock2.mp3";
        static constexpr char GUITAR[] = "guitar.mp3";
        static constexpr char DIAL_LONG[] = "dial_long.mp3";
        static constexpr char BEES[] = "bees.mp3";
        static constexpr char DOWN_MAN[] = "down_man.mp3";
        static constexpr char BREAK_STONE[] = "break_stone.mp3";
        static constexpr char PUZZLE[] = "puzzle.mp3";
        static constexpr char BRUSH[] = "brush.mp3";
        static constexpr char GATE[] = "gate.mp3";
        static constexpr char AX[] = "ax.mp3";
        static constexpr char SWING[] = "swing.mp3";
        static constexpr char KARASU[] = "karasu.mp3";
        static constexpr char MONKEY[] = "monkey.mp3";
        static constexpr char TATSUMAKI[] = "tatsumaki.mp3";
        static constexpr char INK[] = "ink.mp3";
        static constexpr char FIRE[] = "fire.mp3";
        static constexpr char WATER_SPLASH[] = "water_splash.mp3";
        static constexpr char CUTTER_OPEN[] = "cutter_open.mp3";
        static constexpr char HUNGRY[] = "hungry.mp3";
        static constexpr char EAT[] = "eat.mp3";
        static constexpr char TELEPHONE[] = "telephone.mp3";
        static constexpr char SE_ON[] = "se_on.mp3";
        // NO_BTN names the same file, so replacing se_off.mp3 changes what both entries sound
        // like.
        static constexpr char SE_OFF[] = "se_off.mp3";
        static constexpr char RECORDER[] = "recorder.mp3";
        static constexpr char PI[] = "pi.mp3";
        static constexpr char DRINK[] = "drink.mp3";
        static constexpr char WITCH_ACTION[] = "witch_action.mp3";
        static constexpr char TRAIN2[] = "train2.mp3";
        static constexpr char FIREWORK[] = "firework.mp3";
        static constexpr char DOLPHIN[] = "dolphin.mp3";
        static constexpr char WHALE[] = "whale.mp3";
        static constexpr char BOMB2[] = "bomb2.mp3";
        static constexpr char KNIFE[] = "knife.mp3";
        static constexpr char SANTA_HOHOHO[] = "santa_hohoho.mp3";
        static constexpr char WALK_LEAVES[] = "walk_leaves.mp3";
        static constexpr char WALK[] = "walk.mp3";
        static constexpr char SLOT[] = "slot.mp3";
        static constexpr char GHOST[] = "ghost.mp3";
        static constexpr char SIREN[] = "siren.mp3";
        static constexpr char FURIN[] = "furin.mp3";
        static constexpr char CLAP2[] = "clap2.mp3";
        static constexpr char RAMEN[] = "ramen.mp3";
        static constexpr char CLEAN[] = "clean.mp3";
        static constexpr char BOMB[] = "bomb.mp3";
        static constexpr char FUSE[] = "fuse.mp3";
        static constexpr char CLOCK_BELL[] = "clock_bell.mp3";
        static constexpr char JUMP[] = "jump.mp3";
        // Only the extension separates this file from the bell.m4a of BELL_CHRISTMAS and
        // BELL_SHORT. They are different files, so the extension must be kept when an entry is
        // edited or a sound is converted.
        static constexpr char BELL[] = "bell.mp3";
        static constexpr char DHUKUSHI[] = "dhukushi.mp3";
        static constexpr char CORK[] = "cork.mp3";
        static constexpr char SCISSORS[] = "scissors.mp3";
        static constexpr char CUT[] = "cut.mp3";
        static constexpr char MONKEY_ANGRY[] = "monkey_angry.mp3";
        static constexpr char MONKEY_HAPPY[] = "monkey_happy.mp3";
        // BGM_TITLE names this file too. The two entries have different addresses, but a new
        // recording under this name is heard through both.
        static constexpr char TITLE_BTN[] = "title_btn.mp3";
        static constexpr char LOCKER[] = "locker.mp3";
        // The same file as DOG further down; the two entries differ only in identity.
        static constexpr char DOG_2[] = "dog_2.mp3";
        static constexpr char POT[] = "pot.mp3";
        static constexpr char INCORRECT[] = "incorrect.mp3";
        static constexpr char CAR[] = "car.mp3";
        static constexpr char RANGE[] = "range.mp3";
        static constexpr char OWL[] = "owl.mp3";
        static constexpr char COLLISION[] = "collision.mp3";
        static constexpr char BIRD[] = "bird.mp3";
        static constexpr char FISHING_FINISH[] = "fishing_finish.mp3";
        static constexpr char INSERT_COIN[] = "insert_coin.mp3";
        static constexpr char TOUCH[] = "touch.mp3";
        static constexpr char CLICK[] = "click.mp3";
        static constexpr char DOOR_CLOSE[] = "door_close.mp3";
        static constexpr char DOOR_OPEN[] = "door_open.mp3";
        static constexpr char PASSWORD_INPUT[] = "password_input.mp3";
        static constexpr char PEN_KNOCK[] = "pen_knock.mp3";
        static constexpr char POURING_WATER[] = "pouring_water.mp3";
        static constexpr char REFRIGERATOR_OPEN[] = "refrigerator_open.mp3";
        static constexpr char CORRECT[] = "correct.mp3";
        static constexpr char BTN_PUSH[] = "btn_push.mp3";
        static constexpr char PC_DOWNLOAD[] = "pc_download.mp3";
        static constexpr char VANITY_BTN[] = "vanity_btn.mp3";
        static constexpr char WATER_CLOSE[] = "water_close.mp3";
        static constexpr char CUSHION[] = "cushion.mp3";
        static constexpr char DOOR_OPEN_LIGHT[] = "door_open_light.mp3";
        static constexpr char USB_OPEN[] = "usb_open.mp3";
        static constexpr char DIVING[] = "diving.mp3";
        static constexpr char NIGHT[] = "night.mp3";
        static constexpr char KEY_FALL[] = "key_fall.mp3";
        static constexpr char TRUMP[] = "trump.mp3";
        static constexpr char DOOR_OPEN_OLD[] = "door_open_old.mp3";
        static constexpr char CAR_SLIP[] = "car_slip.mp3";
        static constexpr char SCOOP[] = "scoop.mp3";
        static constexpr char AIRPOMP[] = "airpomp.mp3";
        // From here to PHONE_ONE_CALL the file names are in capitals with a small extension. The
        // spelling must match the file exactly: on a file system that tells case apart,
        // "juice_input.mp3" would not find "JUICE_INPUT.mp3", even if it works on a desktop that
        // ignores case.
        static constexpr char JUICE_INPUT[] = "JUICE_INPUT.mp3";
        static constexpr char MAGIC[] = "MAGIC.mp3";
        static constexpr char CHEERS[] = "CHEERS.mp3";
        static constexpr char CLOCK_NEEDLE[] = "CLOCK_NEEDLE.mp3";
        static constexpr char GUITAR_CUT[] = "GUITAR_CUT.mp3";
        static constexpr char BEACH_BALL[] = "BEACH_BALL.mp3";
        static constexpr char CHAIR[] = "CHAIR.mp3";
        static constexpr char DOGFOOD_OPEN[] = "DOGFOOD_OPEN.mp3";
        static constexpr char PUG[] = "PUG.mp3";
        static constexpr char FORK[] = "FORK.mp3";
        static constexpr char MANHOLE[] = "MANHOLE.mp3";
        static constexpr char BELL_RESTAURANT[] = "BELL_RESTAURANT.mp3";
        static constexpr char PUZZLE_TAP[] = "PUZZLE_TAP.mp3";
        static constexpr char BULL[] = "BULL.mp3";
        static constexpr char BIKE[] = "BIKE.mp3";
        static constexpr char WATERCREW[] = "WATERCREW.mp3";
        static constexpr char CLEANER[] = "CLEANER.mp3";
        static constexpr char PHONE_ONE_CALL[] = "PHONE_ONE_CALL.mp3";
        static constexpr char BGM_TITLE[] = "title_btn.mp3";
        // The entry to hand to play for the clear music. STAGE_CLEAR has the same text but another
        // address, so play would treat it like an ordinary entry and bring up the looping stage
        // tune instead of playing this file once.
        static constexpr char BGM_STAGE_CLEAR[] = "stageclear.mp3";
        static constexpr char CLAP[] = "clap.m4a";
        // Recognised by address, so pass this entry itself. The text "bgm_game1.mp3" written out
        // at the call would be taken for an ordinary entry, and the stage tune would start in its
        // place.
        static constexpr char BGM_MINI_GAME_1[] = "bgm_game1.mp3";
        // Not one of the two entries that play recognises. Handed to play, it leads to the stage
        // tune at 0.5, so giving this file music of its own needs a new rule in play and not just
        // a changed name here.
        static constexpr char BGM_MINI_GAME_2[] = "bgm_mini_game.mp3";
        static constexpr char DRUM_ROLL_START[] = "drum-roll1.mp3";
        static constexpr char CRY_GIRL_LONG[] = "nakuko_long.mp3";
        static constexpr char SHAKER[] = "Shaker.mp3";
        static constexpr char YES_BTN_TITLE[] = "title_yes.mp3";
        static constexpr char NO_BTN_TITLE[] = "title_no.mp3";
        static constexpr char CAMERA_1[] = "camera-shutter1.mp3";
        static constexpr char CAMERA_2[] = "camera-shutter2.mp3";
        static constexpr char THUNDER[] = "lightning.mp3";
        static constexpr char KNOCK_DOOR[] = "door_knock.mp3";
        static constexpr char TIIIN[] = "die.mp3";
        static constexpr char MIXER[] = "blender.mp3";
        static constexpr char DIVING_WATER[] = "water_diving.mp3";
        static constexpr char SLEEP_MAN[] = "Sleep_man.mp3";
        static constexpr char SLEEP_GIRL[] = "Sleep_girl.mp3";
        static constexpr char FALL_OBJ[] = "fall.mp3";
        static constexpr char VENDING_MACHINE[] = "VendingMachine.mp3";
        // The space after the underscore is part of the file name. Removing it here without
        // renaming the file would make the path point to nothing.
        static constexpr char CRY_GIRL_SHORT[] = "naku_ short.mp3";
        static constexpr char CALL_BELL[] = "Call_Bell-Tap_Style01-6.mp3";
        static constexpr char GONG_START[] = "gong-played1.mp3";
        static constexpr char GONG_END[] = "gong-played2.mp3";
        static constexpr char DRUM_ROLL_END[] = "roll-finish1.mp3";
        static constexpr char HAIR[] = "hairClipper.mp3";
        static constexpr char TRASH[] = "paper-round1.mp3";
        static constexpr char FALLING[] = "falling1.mp3";
        static constexpr char PAPA[] = "Phrase02-1.mp3";
        // boat.mp3 here and boat.m4a under BOAT are two files with one base name; the extension
        // decides which is heard.
        static constexpr char BOAT_WHISTLE[] = "boat.mp3";
        static constexpr char UNDER_WATER1[] = "underWater1.mp3";
        static constexpr char UNDER_WATER2[] = "underWater2.mp3";
        static constexpr char SANTA_MERRY_XMAS[] = "santa_merry_christmas.mp3";
        static constexpr char WHISTLE[] = "police-whistle1.mp3";
        // BELL_SHORT names this same bell.m4a, so the two entries change together when the file is
        // replaced.
        static constexpr char BELL_CHRISTMAS[] = "bell.m4a";
        static constexpr char JAB[] = "jab-1.mp3";
        static constexpr char BBA[] = "4baa_01.mp3";
        // As with CRY_GIRL_SHORT, the space inside the name belongs to the file and has to stay.
        static constexpr char PLANE[] = "se_action_ private_jet.mp3";
        static constexpr char TABLE_TENNIS[] = "table-tennis-racket1.mp3";
        static constexpr char CRACKER[] = "cracker2.mp3";
        static constexpr char PUROTAN[] = "mens-ou1.mp3";
        static constexpr char FAN[] = "electric-fan-middle1.mp3";
        static constexpr char TISSUE[] = "tissue-take1.mp3";
        static constexpr char CUTTER[] = "cutting_a_paper.mp3";
        static constexpr char TAIKO[] = "drum-japanese1.mp3";
        static constexpr char DIVE[] = "water-bukubuku3.mp3";
        static constexpr char CLOSE_RANGE[] = "microwave-close1.mp3";
        static constexpr char OPEN_RANGE[] = "microwave-open1.mp3";
        static constexpr char EARTHQUAKE[] = "magic_quake1.mp3";
        static constexpr char CLOSE_BOOK[] = "bookclose.mp3";
        static constexpr char POWER_DOWN[] = "powerdown07.mp3";
        static constexpr char CHICKEN[] = "chicken-cry1.mp3";
        static constexpr char CHICKEN2[] = "chicken-cry2.mp3";
        static constexpr char CHICK[] = "chick-cry1.mp3";
        static constexpr char BTN_CUTE[] = "blink1.mp3";
        static constexpr char TEA_SHORT[] = "tea_hot_short.mp3";
        static constexpr char SHOT[] = "billiard-ball1.mp3";
        static constexpr char TEA[] = "hot_tea.mp3";
        static constexpr char THROW[] = "knife-throw1.mp3";
        static constexpr char SHINE[] = "eye-shine1.mp3";
        static constexpr char PAPER[] = "paper-take2.mp3";
        static constexpr char CHALK[] = "blackboard-choke1.mp3";
        // CLOCK and CLOCK_LONG share a base name and differ by extension, clock.m4a against
        // clock.mp3. Changing one extension to match the other would silently make both entries
        // play the same file.
        static constexpr char CLOCK[] = "clock.m4a";
        static constexpr char CLOCK_LONG[] = "clock.mp3";
        static constexpr char F1[] = "F1.m4a";
        static constexpr char STUDIUM_PEOPLE_GOAL[] = "people-stadium-cheer1.mp3";
        static constexpr char MIX[] = "mix.m4a";
        static constexpr char DOG[] = "dog_2.mp3";
        static constexpr char BOAT[] = "boat.m4a";
        static constexpr char CAT[] = "cat7.mp3";
        static constexpr char MAGURO[] = "maguro.m4a";
        static constexpr char GAME_PUSH[] = "decision3.mp3";
        static constexpr char BIRD_CASE_OPEN[] = "birdCase_open.m4a";
        static constexpr char BREAK_GLASS[] = "glass-break4.mp3";
        static constexpr char WATER_BATHTAB[] = "addwater_bathTab.m4a";
        static constexpr char WATER_DROP[] = "water-drop3.mp3";
        static constexpr char KNOCK[] = "knock.m4a";
        static constexpr char DRAWER_OPEN[] = "drawer-open1.m4a";
        static constexpr char DECORATION[] = "decoration.m4a";
        static constexpr char BELL_SHORT[] = "bell.m4a";
        static constexpr char BELL_LONG[] = "choir-christmas.m4a";
        static constexpr char FIREWORKS[] = "fireworks.m4a";
        // Shares its file with BGM_STAGE_CLEAR but lacks that entry's play-once rule, which hangs
        // on the address and not on the text.
        static constexpr char STAGE_CLEAR[] = "stageclear.mp3";
        static constexpr char ITEM_GET[] = "itemGet.mp3";
        static constexpr char ITEM_GET2[] = "itemGet2.mp3";
        static constexpr char SCWREW[] = "screw.m4a";
        static constexpr char WASHING_SPACE[] = "water.m4a";
        static constexpr char GREATE[] = "XXXXXXXXgreate.mp3";
        static constexpr char TVBOARD_OPEN[] = "tvBoard_open.mp3";
        static constexpr char COOKING[] = "cooking.m4a";
        static constexpr char DIAL[] = "dial.m4a";
        static constexpr char FANFARE[] = "fanfare.m4a";
        static constexpr char TITLE_BGM[] = "title_bgm.m4a";
        static constexpr char TOILET[] = "toilet.m4a";
        static constexpr char WASHING_MACHINE[] = "washingMachine.m4a";
        static constexpr char WASHING_MACHINE_BTN[] = "washingMachine_btn.m4a";
        static constexpr char YES_BTN[] = "se_on.mp3";
        static constexpr char NO_BTN[] = "se_off.mp3";
        static constexpr char SWITCHNG[] = "switching.mp3";
        static constexpr char DOOR_CLOSE_LIGHT[] = "door_close_light.m4a";
        static constexpr char REMOCOM_ON[] = "remocon_powerBtn.m4a";
        // FALL, FALL_OBJ and FALLING are three separate files: stone-rolls1.mp3, fall.mp3 and
        // falling1.mp3. Check the file behind the entry before swapping one for another, as the
        // names are close and the compiler accepts each of them.
        static constexpr char FALL[] = "stone-rolls1.mp3";
        static constexpr char OPEN_PAINT_CAN[] = "fish_can.mp3";
        static constexpr char DRUM[] = "se_action_drum_t1.mp3";
        static constexpr char CORD[] = "se_action_cord_t1.mp3";
        static constexpr char ERASER[] = "se_action_eraser_t1.mp3";
        static constexpr char GUITAR_A[] = "se_action_guitar_a.mp3";
        static constexpr char GUITAR_D[] = "se_action_guitar_d.mp3";
        static constexpr char GUITAR_G[] = "se_action_guitar_g_t1.mp3";
        static constexpr char LAUNDRY[] = "se_action_laundry_t1.mp3";
        static constexpr char SHARPENER[] = "se_action_pencil_sharpener.mp3";
        static constexpr char PENCIL[] = "se_action_pencil.mp3";
        static constexpr char PHONE[] = "se_action_phone_t1.mp3";
        static constexpr char PRINTER[] = "se_action_printer_t1.mp3";
        static constexpr char TETRIS[] = "se_minigame_Tetris_t1.mp3";
        static constexpr char SPARROW[] = "se_animal_sparrow.mp3";
        static constexpr char PINSET[] = "se_action_cactus_t1.mp3";
        // Named after us: the stage tunes, one effect and the piano octave from low C.
        static constexpr char BGM_GAME1[] = "stage_tune1.mp3";
        // Each of the six stage tunes has an entry here and a volume constant of the same number
        // below. A seventh tune would need both, and getStageTune would have to be able to select
        // it.
        static constexpr char BGM_GAME2[] = "stage_tune2.mp3";
        static constexpr char BGM_GAME3[] = "stage_tune3.mp3";
        static constexpr char BGM_GAME4[] = "stage_tune4.mp3";
        static constexpr char BGM_GAME5[] = "stage_tune5.mp3";
        static constexpr char BGM_GAME6[] = "stage_tune6.mp3";
        static constexpr char GIRL_SMILE[] = "girl_smile.mp3";
        // The notes rise from here to HIGH_C, from C4 to C5. A trailing underscore marks a sharp:
        // F_ is piano_f_sharp4.mp3. Sharps exist for F, G and A but not for C or D, so the run has
        // eleven notes and not the thirteen of a full chromatic octave counted from C to C.
        static constexpr char LOW_C[] = "piano_c4.mp3";
        static constexpr char D[] = "piano_d4.mp3";
        static constexpr char E[] = "piano_e4.mp3";
        static constexpr char F[] = "piano_f4.mp3";
        static constexpr char F_[] = "piano_f_sharp4.mp3";
        static constexpr char G[] = "piano_g4.mp3";
        static constexpr char G_[] = "piano_g_sharp4.mp3";
        static constexpr char A[] = "piano_a4.mp3";
        static constexpr char A_[] = "piano_a_sharp4.mp3";
        static constexpr char B[] = "piano_b4.mp3";
        static constexpr char HIGH_C[] = "piano_c5.mp3";
    };

    // Volumes are fractions of full loudness, from 0 to 1. The six stage values are equal but
    // separate, so that one tune can be balanced without moving the others.
    static constexpr float BGM_GAME1_VOLUME = 0.5f;
    static constexpr float BGM_GAME2_VOLUME = 0.5f;
    static constexpr float BGM_GAME3_VOLUME = 0.5f;
    static constexpr float BGM_GAME4_VOLUME = 0.5f;
    static constexpr float BGM_GAME5_VOLUME = 0.5f;
    static constexpr float BGM_GAME6_VOLUME = 0.5f;
    // A fifth of the stage tunes' 0.5.
    static constexpr float BGM_TITLE_VOLUME = 0.1f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.5f;
    static constexpr float BGM_CLEAR_VOLUME = 0.7f;
    // Already the top of the range: a larger number would be clamped back to 1 and sound no
    // louder, so a track that is too quiet at this value has to be made louder in its file.
    static constexpr float BGM_MINI_GAME_1_VOLUME = 1.0f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.5f;
    // ROULETTE, OPENING, ENDING and CLOCK_ENDLESS exist twice, here as volumes and in fileName as
    // files. SoundManager::ROULETTE is the number 0.1, while SoundManager::fileName::ROULETTE is
    // the text "roulette.mp3". Mixing them up in a call fails to compile, since a character array
    // does not convert to float nor a float to a pointer.
    static constexpr float ROULETTE = 0.1f;
    // No file entry has exactly this name; the table has CRY_GIRL_LONG and CRY_GIRL_SHORT instead.
    static constexpr float CRY_GIRL = 0.3f;
    static constexpr float OPENING = 0.4f;
    static constexpr float ENDING = 1.0f;
    static constexpr float CLOCK_ENDLESS = 1.0f;

    // The folder under the writable folder that holds every sound.
    static constexpr const char* SOUND_FOLDER = "Sound/";

    // Fetch the pointer at each use, as SymbolLock::press does, and do not store it. One kept past
    // destroyInstance may refer to a node that no longer exists.
    static SoundManager* getInstance();
    static void destroyInstance();

    // Starts music unless music is playing. BGM_MINI_GAME_1 loops and BGM_STAGE_CLEAR plays once
    // (recognised by identity); any other entry plays the stage tune, looped, at 0.5.
    void play(const char* sound, float volume);
    // Returns the stored field and does not ask the audio engine how loud the current track is.
    // The field starts at 0, so a caller that reads it before the class has assigned it gets a
    // silent default.
    float getDefaultBgmVolume() const { return defaultBgmVolume; }

    // The volume is the caller's own level, and the effect setting acts on top of it. As that
    // setting is 0 or 100, it works like a switch: a request of 0.3 is heard at 0.3 or not at all.
    void soundEffect(const char* sound, float volume);
    // After the delay, on the main layer; the effect setting is read when the delay has passed.
    void soundEffect(const char* sound, float volume, float delay);

    // Ten steps of a tenth of the volume; the ninth stops the music.
    void stopMusic();
    // The stop is spread over steps, so music can still be sounding after the call returns.
    // Because play starts nothing while music is playing, a play issued right behind this call can
    // be lost; start the next track once the fade is over.
    void stopMusic(float duration);
    void pauseMusic();
    void resumptionMusci();

    // The stage tune that progress selects now.
    static const char* getStageTune();
    // Writable folder + "Sound/" + the file.
    static std::string fullPath(const char* sound);

protected:
    // Does no more than set the field defaults below. Set-up that can fail belongs in init, which
    // can report it through its result, as a constructor here could not without throwing.
    SoundManager() = default;
    bool init() override;

    // One step of the fade, with fadeStepCount carrying the position between calls. For music at
    // 0.5 a tenth is 0.05: eight steps bring it down to 0.1, and the ninth ends the track there
    // instead of playing out the last two tenths.
    void fadeStep(float step);
    // The engine's frame loop does not advance the audio engine; the manager does, so that music
    // played once ends.
    void keepAudioClockRunning();

    // The counted reference keeps the scheduler alive as long as the manager and drops it when the
    // manager is destroyed. If this clock stood still, a track played once would go on counting as
    // playing, and play would then refuse to start the next one.
    engine::RefPtr<engine::Scheduler> audioClock;
    float defaultBgmVolume = 0.0f;
    // Has to be 0 again when a new fade begins. A leftover 3 would make the sixth new step count
    // as the ninth and cut the music off early.
    int fadeStepCount = 0;
};
