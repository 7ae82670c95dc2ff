"""The shared kit of Velmora's art and sound: palette, SVG drawing, panel, button, bevel,
towers and figures, lettering, raster helpers, the sound path and the export registry."""
