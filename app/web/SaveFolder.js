// The player's folder in the browser. The game's files live in a folder in memory backed by the
// browser's IndexedDB: it is loaded before the game starts (so the boot opens the stored
// database), and written back after every change, between frames, when a frame's writes are
// complete (a database commit is never stored half done), and when the page is hidden or left.
// One write-back is one IndexedDB transaction: a tab killed during it keeps the previous copy.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var root = '/persistent';
  var writing = false;
  var again = false;
  var scheduled = false;
  var loaded = false;
  var settledWaiters = [];

  function settle() {
    if (writing || scheduled || again) return;
    var waiters = settledWaiters;
    settledWaiters = [];
    waiters.forEach(function (resolve) { resolve(); });
  }

  function inFolder(path) {
    return typeof path === 'string' && (path === root || path.indexOf(root + '/') === 0);
  }

  function writeBack() {
    scheduled = false;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        var reason = error && (error.name || error.message) ? (error.name || error.message) : String(error);
        console.error(JSON.stringify({ event: 'save_folder_error', reason: reason }));
        if (Module['plimboShowProblem']) {
          Module['plimboShowProblem']('Your progress could not be stored in this browser (' + reason +
                                      '): its storage is full or refused. Free some space or allow storage for this site.');
        }
      }
      if (again) {
        again = false;
        writeBack();
      }
      settle();
    });
  }

  // Between frames: a frame's writes (a whole commit) are done by then.
  function changed() {
    if (!loaded || scheduled) return;
    scheduled = true;
    setTimeout(writeBack, 0);
  }

  // Every change to a file of the folder marks it. A file written twice within one millisecond
  // still gets a newer time than the copy already stored, so the next write-back takes it.
  function watch(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var path = pathOf.apply(null, arguments);
      var node = name === 'write' && arguments[0] ? arguments[0].node : null;
      var before = node ? node.timestamp : 0;
      var result = original.apply(this, arguments);
      if (inFolder(path)) {
        if (node) node.timestamp = Math.max(Date.now(), before + 1);
        changed();
      }
      return result;
    };
  }
  watch('write', function (stream) { return stream && stream.path; });
  watch('ftruncate', function (fd) { var stream = FS.getStream(fd); return stream && stream.path; });
  watch('truncate', function (path) { return typeof path === 'string' ? path : path && path.path; });
  watch('rename', function (from, to) { return inFolder(from) ? from : to; });
  watch('unlink', function (path) { return path; });
  watch('rmdir', function (path) { return path; });
  watch('mkdir', function (path) { return path; });

  ENV['XDG_DATA_HOME'] = root;
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  addRunDependency('save-folder');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error(JSON.stringify({ event: 'save_folder_error', reason: String(error) }));
      if (Module['plimboShowProblem']) {
        Module['plimboShowProblem']('This browser refused the storage for your progress: it will not be kept.');
      }
    }
    loaded = true;
    removeRunDependency('save-folder');
  });

  Module['plimboSaveFolder'] = {
    writeBack: writeBack,
    // Resolves once every change so far is stored.
    settled: function () {
      return new Promise(function (resolve) {
        settledWaiters.push(resolve);
        settle();
      });
    },
  };
  // The game has saved on "hidden" already; this takes any later write with it.
  window.addEventListener('pagehide', writeBack);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') changed();
  });
});
