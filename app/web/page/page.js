// The page around the game: the URL's query parameters become the command line's options, the
// game's output lines go to the console, the loading bar follows the download, and the service
// worker keeps the game for offline starts.
'use strict';

// "?autoplay&stages=2&seed=5" -> ["--autoplay", "--stages", "2", "--seed", "5"]. A script named
// by ?script=NAME is a file beside the page, fetched before the game starts.
function optionsFromQuery(query) {
  const options = [];
  let script = null;
  for (const [name, value] of new URLSearchParams(query)) {
    if (!/^[a-z][a-z0-9-]*$/.test(name)) continue;
    if (name === 'script') {
      script = value;
      continue;
    }
    options.push('--' + name);
    if (value !== '') options.push(value);
  }
  return { options, script };
}

const query = optionsFromQuery(location.search);
const statusLine = document.getElementById('status');
const bar = document.getElementById('bar');

function showProblem(text) {
  const problem = document.getElementById('problem');
  problem.textContent = text;
  problem.style.display = 'block';
}

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: query.options,
  print: (line) => console.log(line),
  // The game's own one-line failures ("plimbo: ...") are shown on the page too.
  printErr: (line) => {
    console.error(line);
    if (line.startsWith('plimbo: ')) showProblem(line.slice('plimbo: '.length));
  },
  preRun: [],
  setStatus: (text) => {
    // "Downloading data... (1234/5678)"
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) bar.style.width = (100 * Number(progress[1]) / Number(progress[2])).toFixed(1) + '%';
    if (text === '') document.getElementById('loading').style.display = 'none';
    else statusLine.textContent = text.replace(/\s*\(.*\)$/, '').replace('...', '…');
  },
  onAbort: (what) => showProblem('The game stopped: ' + what),
  plimboShowProblem: showProblem,
  plimboEnded: (code) => console.log(JSON.stringify({ event: 'page_end', exit_code: code })),
};

if (query.script !== null) {
  Module.preRun.push(() => {
    // Only a plain file name beside the page: nothing outside its folder.
    if (!/^[A-Za-z0-9][A-Za-z0-9._-]*$/.test(query.script)) {
      showProblem('The script name "' + query.script + '" is not a plain file name.');
      return;
    }
    addRunDependency('script');
    fetch(query.script, { cache: 'no-store' })
      .then((answer) => {
        if (!answer.ok) throw new Error('HTTP ' + answer.status);
        return answer.text();
      })
      .then((text) => {
        FS.mkdirTree('/scripts');
        FS.writeFile('/scripts/' + query.script, text);
        Module.arguments.push('--script', '/scripts/' + query.script);
      })
      .catch((error) => {
        showProblem('The script ' + query.script + ' could not be loaded (' + error.message + ').');
        Module.arguments.push('--script', '/scripts/' + query.script);
      })
      .finally(() => removeRunDependency('script'));
  });
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy: ' + error.message));
}
