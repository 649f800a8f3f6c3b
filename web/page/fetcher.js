// Beside the page, on a thread of its own: the program fetched and compiled, and the packs
// fetched, so that their megabytes never hold up the page's own thread, which paints and hears
// the tap. Asked for a file (and whether it is the program), it answers with the compiled
// program or the pack's bytes, or with null when it cannot be had.
self.addEventListener('message', async ({ data: { file, program } }) => {
  try {
    const response = await fetch(file);
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    const bytes = await response.arrayBuffer();
    if (program) self.postMessage({ file, made: await WebAssembly.compile(bytes) });
    else self.postMessage({ file, made: bytes }, [bytes]);
  } catch {
    self.postMessage({ file, made: null });
  }
});
