// The page's language: ?lang=fr, else the first of the browser's languages that is one of ours
// ("fr-CH" is French), else German. Only a known code is ever used. The page's words, its still
// picture and the program's language follow it (page.js hands it on). The page names German's
// still itself, for the browser to ask for it at once; another language's takes its place here.
window.kwendoPage = (() => {
  const WORDS = @PAGE_WORDS@;
  // Every file of the page by the name the build gave it after its contents.
  const FILES = %FILES%;
  const known = tag => {
    const code = String(tag).toLowerCase().split('-')[0];
    return Object.hasOwn(WORDS, code) ? code : null;
  };
  const asked = new URLSearchParams(location.search).get('lang');
  const page = {
    language: (asked !== null && known(asked)) || (navigator.languages || [navigator.language]).map(known).find(Boolean) || 'de',
    words: null,
    file: name => FILES[name],
    // Also German's, when the language's pack cannot be had.
    show(language) {
      page.language = language;
      page.words = WORDS[language];
      document.documentElement.lang = language;
      document.title = page.words.title;
      document.querySelector('meta[name="description"]').content = page.words.description;
      const still = document.getElementById('still');
      if (still.getAttribute('src') !== page.file(`curtains-${language}.webp`)) still.src = page.file(`curtains-${language}.webp`);
      document.getElementById('tap-words').textContent = page.words.tapToPlay;
    },
  };
  page.show(page.language);
  return page;
})();
// The game as large as the window allows, before anything is drawn: crisp at a whole number of
// screen pixels per game pixel where that fills nine tenths of the window's limiting side, else
// smoothly scaled to fill it. Its size and place are counted in the screen's own pixels and
// brought to CSS pixels by a transform: CSS lengths round to fractions of their own, which
// would leave a game pixel here and there a screen pixel wider.
(() => {
  const stage = document.getElementById('stage');
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const across = Math.floor(innerWidth * ratio), down = Math.floor(innerHeight * ratio);
    const filling = Math.min(across / 632, down / 566);
    const whole = Math.floor(filling);
    const crisp = whole >= 1 && whole >= 0.9 * filling;
    const scale = crisp ? whole : filling;
    const width = Math.round(632 * scale), height = Math.round(566 * scale);
    const left = Math.floor((across - width) / 2), top = Math.floor((down - height) / 2);
    Object.assign(stage.style, { width: width + 'px', height: height + 'px',
      transform: `scale(${1 / ratio}) translate(${left}px, ${top}px)` });
    document.body.dataset.fit = crisp ? 'crisp' : 'smooth';
  }
  fit();
  addEventListener('resize', fit);
})();
