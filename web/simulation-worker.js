// The level editor's "Simulate" in the browser (app/web/WorkerSimulation.h):
// this worker loads the game's own module, assets and all, and plays the
// runs one at a time (app/web/SimulationWorker.h), so the editor's frames go
// on in the page. Between runs it reads its messages, so a new Simulate or a
// closed editor stops the runs of the last one.
//
//   page -> worker  {start: id, job: {text, file, level, runs, seed, strategies}}
//                   {stop: id}
//   worker -> page  {id, strategy, answer}   one per run, strategy by index
let ready = false;
let job = null;

self.Module = {
  arguments: ['--simulation-worker'],
  print: () => {},
  printErr: (text) => console.error(text),
  postRun: [() => {
    ready = true;
    playSoon();
  }],
};
importScripts('twirl.js');

function playSoon() {
  setTimeout(playNext, 0);
}

function playNext() {
  if (!ready || !job) return;
  const played = job;
  const index = played.next++;
  const strategy = Math.floor(index / played.runs);
  if (strategy >= played.strategies.length) {
    job = null;
    return;
  }
  const request = JSON.stringify({
    text: played.text, file: played.file, level: played.level,
    run: index % played.runs, seed: played.seed, strategy: played.strategies[strategy],
  });
  const answer = Module.ccall('twirl_simulation_run', 'string', ['string'], [request]);
  postMessage({ id: played.id, strategy, answer });
  if ('error' in JSON.parse(answer)) job = null;
  else playSoon();
}

onmessage = ({ data }) => {
  if ('start' in data) {
    job = { ...data.job, id: data.start, next: 0 };
    playSoon();
  } else if ('stop' in data && job && job.id === data.stop) {
    job = null;
  }
};
