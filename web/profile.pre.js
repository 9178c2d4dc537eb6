// Runs inside the game's module before main: the player's profile folder on the browser's
// storage (IndexedDB through emscripten's IDBFS), read back before the game starts and saved
// after every change the game commits.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/profile';
  Module.abStorage = 'starting';
  Module.abSyncs = 0;
  Module.abSyncPending = false;
  ENV.XDG_DATA_HOME = folder;  // the game's data folder: /profile/arena-brawl
  FS.mkdir(folder);
  function refuse(why, error) {
    Module.abStorage = why;
    console.warn('profile storage: ' + why + (error ? ' (' + error + ')' : ''));
    if (Module.onStorageProblem) Module.onStorageProblem(why);
  }
  if (typeof indexedDB === 'undefined') {
    refuse('denied', 'no IndexedDB');
    return;
  }
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    refuse('denied', e);
    return;
  }
  addRunDependency('profile');
  var started = false;
  function start(error) {
    if (started) return;
    started = true;
    if (error) refuse('denied', error);
    else Module.abStorage = 'ok';
    removeRunDependency('profile');
  }
  // Some private modes never answer: the game starts without its storage after a while.
  setTimeout(function () { start('no answer from IndexedDB'); }, 8000);
  FS.syncfs(true, start);
});

// Saves the profile folder to IndexedDB; called after every committed change and when the
// page goes out of sight. One save at a time: a request during a save makes one more after it.
Module.abSync = function () {
  if (Module.abStorage !== 'ok') return;
  if (Module.abSyncing) {
    Module.abSyncAgain = true;
    return;
  }
  Module.abSyncing = true;
  Module.abSyncPending = true;
  FS.syncfs(false, function (error) {
    Module.abSyncing = false;
    Module.abSyncs++;
    if (error) {
      Module.abSyncPending = false;
      var full = error && (String(error).indexOf('Quota') >= 0 || error.name === 'QuotaExceededError');
      Module.abStorage = full ? 'full' : 'failed';
      console.warn('profile storage: saving failed (' + error + ')');
      if (Module.onStorageProblem) Module.onStorageProblem(full ? 'full' : 'failed');
      return;
    }
    if (Module.abSyncAgain) {
      Module.abSyncAgain = false;
      Module.abSync();
    } else {
      Module.abSyncPending = false;
    }
  });
};
