/*
 * Drops the program-wide references to story objects in one pass, setting single pointers to null
 * and emptying lists. Code that runs afterwards must expect null and empty values:
 * GetDialogCharId, for one, then returns 0 for every name until InitDialogCharsIds fills its table
 * again.
 */
#include "story/story_objects.h"

#include "story/characters/character.h"
#include "story/characters/characters_loader.h"
#include "story/dialog_show/dialog_show.h"
#include "story/player/dialogs_pop_up.h"
#include "story/raid/war_story.h"
#include "story/scenes/intro_outro.h"
#include "story/scenes/movie_line.h"
#include "story/translator/dialog_char_id.h"
#include "story/tutorial/tutorial_pop_up.h"

void ReleaseStoryObjects() {
  DialogShow = nullptr;
  WarStory = nullptr;
  Tutorial = nullptr;
  TipsList.Clear();
  TArrow::arrow = nullptr;
  Dialogs = nullptr;
  DialogsList.Clear();
  TDialogsPopUp::Ornament = nullptr;
  TTalk::Buble = nullptr;
  TTalk::CurrPlayed = nullptr;
  CharactersLoader = nullptr;
  CharactersList.Clear();
  DialogCharsIdsList.Clear();
  Intro = nullptr;
  Outro = nullptr;
  IntroStoryFile = nullptr;
  OutroStoryFile = nullptr;
  TMovieLine::List.Clear();
  TMovieLine::MovieLine = {};
}
