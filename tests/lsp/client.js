// The test's client: `rdgen --lsp` driven through the protocol library
// that VS Code's own client is built on.
'use strict';
const { after } = require('node:test');
const { spawn } = require('node:child_process');
const rpc = require('vscode-jsonrpc/node');
const lsp = require('vscode-languageserver-protocol');

const rdgen = process.env.RDGEN;

// The servers still running: a test that fails before it stops its server
// would otherwise leave it holding node's loop open, and the suite would
// hang until ctest's timeout instead of reporting the failure.
const running = new Set();
function track(child) {
  running.add(child);
  child.on('exit', () => running.delete(child));
  return child;
}
after(() => {
  for (const child of running) child.kill('SIGKILL');
});

// A server and the library's connection to it; `received` gathers the
// server's notifications by method. `options` go to spawn (cwd, env).
function start(options = {}) {
  const child = track(spawn(rdgen, ['--lsp'], { stdio: ['pipe', 'pipe', 'inherit'], ...options }));
  const connection = lsp.createProtocolConnection(
    new rpc.StreamMessageReader(child.stdout),
    new rpc.StreamMessageWriter(child.stdin));
  const received = {};
  const waiting = [];
  const note = (method, params) => {
    (received[method] ||= []).push(params);
    for (const w of waiting.splice(0))
      if (!w(method, params)) waiting.push(w);
  };
  connection.onNotification((method, params) => note(method, params));
  connection.onRequest('workspace/configuration',
    (params) => params.items.map(() => settings));
  let settings = {};
  connection.listen();
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  // The signal that ended the server, if one did.
  const signalled = new Promise((resolve) => child.on('exit', (_, signal) => resolve(signal)));
  return {
    signalled,
    child, connection, received, exited,
    setSettings(value) { settings = value; },
    // The next notification of `method` that `accept` takes.
    next(method, accept = () => true) {
      return new Promise((resolve) => waiting.push((m, p) => {
        if (m !== method || !accept(p)) return false;
        resolve(p);
        return true;
      }));
    },
  };
}

async function initialize(server, capabilities = {}, initializationOptions = {}) {
  return server.connection.sendRequest(lsp.InitializeRequest.type, {
    processId: process.pid, rootUri: null, capabilities, initializationOptions,
  });
}

async function open(server, uri, text) {
  const diagnostics = server.next('textDocument/publishDiagnostics',
    (p) => p.uri === uri);
  server.connection.sendNotification(lsp.DidOpenTextDocumentNotification.type, {
    textDocument: { uri, languageId: 'rdgen', version: 1, text },
  });
  return diagnostics;
}

async function stop(server) {
  await server.connection.sendRequest(lsp.ShutdownRequest.type);
  server.connection.sendNotification(lsp.ExitNotification.type);
  const code = await server.exited;
  server.connection.dispose();
  return code;
}

module.exports = { start, initialize, open, stop, track };
