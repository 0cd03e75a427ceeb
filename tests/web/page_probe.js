// Put into the page before its own scripts by page_checks.py (measure): notes when the
// canvas first shows the title frame (checksum TITLE_CHECKSUM, FNV-1a over the RGBA words)
// and how many frames were drawn. Costs a checksum per frame until the title is there. The
// page draws through an OffscreenCanvas where the browser has one, else on the canvas itself.
(() => {
  const probe = { titleAt: 0, presents: 0 };
  window.kestrelProbe = probe;
  const contexts = [window.CanvasRenderingContext2D, window.OffscreenCanvasRenderingContext2D];
  for (const kind of contexts.filter(Boolean)) {
    const put = kind.prototype.putImageData;
    kind.prototype.putImageData = function (image, ...rest) {
      put.call(this, image, ...rest);
      probe.presents += 1;
      if (probe.titleAt) return;
      const words = new Uint32Array(image.data.buffer, image.data.byteOffset, image.data.length / 4);
      let value = 0x811c9dc5;
      for (let i = 0; i < words.length; ++i) value = Math.imul(value ^ words[i], 0x01000193) >>> 0;
      if (value === TITLE_CHECKSUM) probe.titleAt = performance.now();
    };
  }
})();
