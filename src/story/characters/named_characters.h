/*
 * Turns an id and a name into a character class at compile time, through one template, a set of
 * name arrays and an alias for each pair. Constructing such an object already loads its picture,
 * so it may be made only when images can be loaded.
 */
#pragma once

#include "story/characters/character.h"

/// The thirteen characters: each sets its id and its portrait "Gfx/Characters/<name>.png"
/// and loads it. They differ in nothing else, so one template makes them all.
template <int Id, const char* Name>
class TNamedCharacter : public TCharacter {
 public:
  TNamedCharacter() {
    id = Id;
    url = String("Gfx/Characters/") + Name + ".png";
    // Needs url, so it follows the assignment. Called from a constructor, it does not reach an
    // override in a class derived from this one.
    Setup();
  }
};

namespace character_names {
// The names are arrays because a string literal cannot be a template argument; inline gives each a
// single address, so an alias is the same type in every source file.
inline constexpr char kBill[] = "Bill";
inline constexpr char kBobby[] = "Bobby";
inline constexpr char kCarlos[] = "Carlos";
inline constexpr char kChang[] = "Chang";
inline constexpr char kCostello[] = "Costello";
inline constexpr char kDaisy[] = "Daisy";
inline constexpr char kFrank[] = "Frank";
inline constexpr char kHank[] = "Hank";
inline constexpr char kJack[] = "Jack";
// The name goes into the path unchanged, space included: "Gfx/Characters/John D.png".
inline constexpr char kJohn[] = "John D";
inline constexpr char kLee[] = "Lee";
inline constexpr char kPablo[] = "Pablo";
inline constexpr char kWilly[] = "Willy";
}  // namespace character_names

using TBill = TNamedCharacter<1, character_names::kBill>;
using TBobby = TNamedCharacter<2, character_names::kBobby>;
using TCarlos = TNamedCharacter<3, character_names::kCarlos>;
using TChang = TNamedCharacter<4, character_names::kChang>;
using TCostello = TNamedCharacter<5, character_names::kCostello>;
using TDaisy = TNamedCharacter<6, character_names::kDaisy>;
using TFrank = TNamedCharacter<7, character_names::kFrank>;
using THank = TNamedCharacter<8, character_names::kHank>;
using TJack = TNamedCharacter<9, character_names::kJack>;
using TJohn = TNamedCharacter<10, character_names::kJohn>;
using TLee = TNamedCharacter<11, character_names::kLee>;
using TPablo = TNamedCharacter<12, character_names::kPablo>;
using TWilly = TNamedCharacter<13, character_names::kWilly>;
