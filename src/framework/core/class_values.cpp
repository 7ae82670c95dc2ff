/*
 * Creates the shared objects that other framework classes reach through static pointers. Each call
 * puts new objects in place of the old ones, so a later call would drop the current text style and
 * the collected tokens.
 */
#include "framework/core/class_values.h"

#include "framework/formats/token_creator.h"
#include "framework/gradient/gradient.h"
#include "framework/text/text_class.h"
#include "framework/values/transform.h"
#include "framework/vector/vector_anim.h"

void MakeFrameworkClassValues() {
  ClassManager::Classes = std::make_shared<TList<TObject>>();
  ClassManager::CurrClass = std::make_shared<TTextClass>();
  TokenCreator::TokensList = std::make_shared<TList<TToken>>();
  TTransform::CounterTFR = std::make_shared<TTFR>();
  TGradient::CounterRGB = std::make_shared<TRGB>();
  TAppVectorAnim::State1 = std::make_shared<TAppVectorState>();
  TAppVectorAnim::State2 = std::make_shared<TAppVectorState>();
}
