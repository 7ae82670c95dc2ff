/*
 * Fills CharactersList and then gives its entries their positions, as one step of the loading
 * list. Each constructor also loads its portrait, so the picture loading of all the characters
 * happens inside OnSetup.
 */
#include "story/characters/characters_loader.h"

#include "story/characters/named_characters.h"

void TCharactersLoader::OnSetup() {
  CharactersList.AddLast(std::make_shared<TBill>());
  CharactersList.AddLast(std::make_shared<TBobby>());
  CharactersList.AddLast(std::make_shared<TCarlos>());
  CharactersList.AddLast(std::make_shared<TChang>());
  CharactersList.AddLast(std::make_shared<TCostello>());
  CharactersList.AddLast(std::make_shared<TDaisy>());
  CharactersList.AddLast(std::make_shared<TFrank>());
  CharactersList.AddLast(std::make_shared<THank>());
  CharactersList.AddLast(std::make_shared<TJack>());
  CharactersList.AddLast(std::make_shared<TJohn>());
  CharactersList.AddLast(std::make_shared<TLee>());
  CharactersList.AddLast(std::make_shared<TPablo>());
  CharactersList.AddLast(std::make_shared<TWilly>());
  // Must stay last: a position block finds its character through the list, and one not yet added
  // would be skipped.
  LoadCharsPositions();
}

std::shared_ptr<TCharactersLoader> CreateCharactersLoader() {
  auto loader = std::make_shared<TCharactersLoader>();
  loader->Init(-1, "CharactersLoader", true);
  return loader;
}
