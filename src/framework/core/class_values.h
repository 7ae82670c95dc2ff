#pragma once

/// Gives the class-level values of the data, text and animation classes their first objects,
/// in this order: the (unused) style list and the current text style, the tokenizer's token
/// list, the scratch keys of the scale-and-rotation curves and of the colour gradients, and the
/// scratch poses of the vector animations. Start-up calls it once, before
/// any screen exists and before any block file is loaded.
void MakeFrameworkClassValues();
