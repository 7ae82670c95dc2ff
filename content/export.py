#!/usr/bin/env python3
"""Remakes the exported files of assets/ from the sources in content/.

    export.py                 every file
    export.py NAME...         only what NAME selects: a source module or folder ("board.chips",
                              "chips", "sound"), a file's name without its folder ("Star"),
                              a folder or file of assets/ ("gfx/effects", "sfx/Sounds.txt"),
                              or a pattern of them ("gfx/gui/mainGame/PowerUp*")
    export.py --list [NAME]   names the files and their sources, makes nothing
    export.py --check [NAME]  makes the files aside and reports any that differ from assets/

Files are made in parallel, one line of progress each. A file is rewritten only when its bytes
change, and the same sources always give the same bytes."""
import argparse
import fnmatch
import importlib
import os
import sys
import tempfile
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent / "assets"
sys.path.insert(0, str(HERE))

from kit import registry  # noqa: E402


def source_modules():
    for path in sorted(HERE.rglob("*.py")):
        rel = path.relative_to(HERE)
        if rel.parts[0] in ("kit", "tools") or rel.name.startswith("_") or rel == Path("export.py"):
            continue
        yield ".".join(rel.with_suffix("").parts)


def load_all():
    for name in source_modules():
        importlib.import_module(name)
    return registry.JOBS


def selected(jobs, names):
    if not names:
        return list(jobs.values())
    out, used = [], set()
    for job in jobs.values():
        p = job.path.lower()
        for n in names:
            key = n.strip("/").lower()
            m = key.replace("/", ".")
            mod = job.module.lower()
            stem = p.rsplit("/", 1)[-1].rsplit(".", 1)[0]
            if (mod == m or mod.endswith("." + m) or mod.startswith(m + ".") or p == key or stem == key
                    or p.startswith(key + "/") or fnmatch.fnmatch(p, key)):
                out.append(job)
                used.add(n)
                break
    for n in names:
        if n not in used:
            print(f"export-content: nothing matches {n}", file=sys.stderr)
    return out


def write(result, target):
    from PIL import Image

    from kit.raster import save_jpeg, save_png
    from kit.sound import Sound, encode
    target.parent.mkdir(parents=True, exist_ok=True)
    ext = target.suffix.lower()
    if isinstance(result, Image.Image):
        if ext == ".png":
            save_png(result, target)
        elif ext in (".jpg", ".jpeg"):
            save_jpeg(result, target)
        else:
            raise ValueError(f"{target.name}: a picture must be .png or .jpg")
    elif isinstance(result, Sound):
        encode(result, target)
    elif isinstance(result, str):
        target.write_bytes(result.encode("latin-1"))
    elif isinstance(result, (bytes, bytearray)):
        target.write_bytes(bytes(result))
    else:
        raise TypeError(f"{target.name}: the maker returned {type(result).__name__}")


def run_job(path, scratch, check):
    """Makes one file into the scratch folder, then moves it into assets/ if its bytes changed."""
    job = registry.JOBS[path]
    began = time.monotonic()
    try:
        tmp = Path(scratch) / path
        write(job.make(*job.args), tmp)
        final = ASSETS / path
        new = tmp.read_bytes()
        same = final.exists() and final.read_bytes() == new
        if check:
            state = "same" if same else ("DIFFERS" if final.exists() else "MISSING")
        elif same:
            state = "unchanged"
        else:
            final.parent.mkdir(parents=True, exist_ok=True)
            final.write_bytes(new)
            state = "written"
        return path, state, len(new), time.monotonic() - began, None
    except Exception:
        return path, "FAILED", 0, time.monotonic() - began, traceback.format_exc()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()

    jobs = selected(load_all(), args.names)
    if not jobs:
        print("export-content: nothing matches " + " ".join(args.names), file=sys.stderr)
        return 2
    if args.list:
        for job in sorted(jobs, key=lambda j: j.path.lower()):
            print(f"{job.path}  <-  {job.module}")
        return 0

    # Slow makers (music) first, so the pool stays busy to the end.
    jobs.sort(key=lambda j: (not j.path.startswith("sfx/music"), j.path.lower()))
    failed, differ = 0, 0
    width = len(str(len(jobs)))
    with tempfile.TemporaryDirectory() as scratch, ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_job, job.path, scratch, args.check) for job in jobs]
        for done, future in enumerate(as_completed(futures), 1):
            path, state, size, seconds, error = future.result()
            print(f"[{done:>{width}}/{len(jobs)}] {state:<9} {path}  ({size / 1024:.0f} KiB, {seconds:.1f} s)", flush=True)
            if error:
                failed += 1
                print(error, file=sys.stderr, flush=True)
            if state in ("DIFFERS", "MISSING"):
                differ += 1
    if failed:
        print(f"export-content: {failed} file(s) failed", file=sys.stderr)
        return 1
    if differ:
        print(f"export-content: {differ} file(s) differ from their sources", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
