#pragma once

/// Gives the class-level values of the data, text and animation classes their first objects,
/// in this order: the (unused) style list and the current text style, the tokenizer's token
/// list, and the scratch key of the scale-and-rotation curves. Start-up calls it once, before
/// any screen exists and before any block file is loaded.
void MakeFrameworkClassValues();
