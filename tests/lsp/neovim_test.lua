-- Neovim's own client against `rdgen --lsp`, headless: open a grammar, wait
-- for the diagnostics, go to a definition, hover, apply a quick fix, rename.
-- Run by tests/lsp/run with RDGEN and the folder of the copied examples in
-- the environment.
local rdgen = os.getenv('RDGEN')
local folder = os.getenv('RDGEN_TEST_FOLDER')
local passed, failed = 0, 0

local function check(name, ok, detail)
  if ok then
    passed = passed + 1
  else
    failed = failed + 1
    io.stderr:write('FAIL ' .. name .. ': ' .. vim.inspect(detail) .. '\n')
  end
end

local function finish()
  io.stderr:write(string.format('%d passed, %d failed\n', passed, failed))
  vim.cmd(failed == 0 and 'qall!' or 'cquit! 1')
end

local ok, err = pcall(function()
  vim.cmd('edit ' .. folder .. '/broken.txt')
  local buffer = vim.api.nvim_get_current_buf()
  local client = vim.lsp.start_client({
    name = 'rdgen',
    cmd = { rdgen, '--lsp' },
    root_dir = folder,
    settings = { rdgen = { backTrack = false } },
  })
  check('client started', client ~= nil, client)
  vim.lsp.buf_attach_client(buffer, client)

  vim.wait(60000, function() return #vim.diagnostic.get(buffer) > 0 end, 20)
  local codes = {}
  for _, d in ipairs(vim.diagnostic.get(buffer)) do codes[d.code] = d end
  check('left recursion reported', codes['left-recursion'] ~= nil, codes)
  check('left recursion on line 7', codes['left-recursion'] and
    codes['left-recursion'].lnum == 6, codes['left-recursion'])
  check('stray "=" is an error', codes['stray-equals'] and
    codes['stray-equals'].severity == vim.diagnostic.severity.ERROR,
    codes['stray-equals'])

  -- "term" at line 7 (0-based 6), column 30: defined by TERM on line 9.
  local answers = vim.lsp.buf_request_sync(buffer, 'textDocument/definition', {
    textDocument = { uri = vim.uri_from_bufnr(buffer) },
    position = { line = 6, character = 30 },
  }, 5000)
  local location = answers and answers[client] and answers[client].result
  check('definition of term', location and location.range.start.line == 8 and
    location.range.start.character == 0, answers)

  answers = vim.lsp.buf_request_sync(buffer, 'textDocument/hover', {
    textDocument = { uri = vim.uri_from_bufnr(buffer) },
    position = { line = 9, character = 2 },
  }, 5000)
  local hover = answers and answers[client] and answers[client].result
  check('hover shows the FUNCTION', hover and
    hover.contents.value:find('FUNCTION Factor%%%(%)', 1) ~= nil, hover)

  -- The client's own jump: the cursor goes to the definition.
  vim.api.nvim_win_set_cursor(0, { 7, 30 })
  vim.lsp.buf.definition()
  vim.wait(60000, function() return vim.api.nvim_win_get_cursor(0)[1] == 9 end, 20)
  check('cursor at the definition', vim.api.nvim_win_get_cursor(0)[1] == 9,
    vim.api.nvim_win_get_cursor(0))

  -- The quick fix for the stray "=" inserts the missing ";" on line 7; the
  -- client sends the change, and the stray "=" is gone from the diagnostics.
  answers = vim.lsp.buf_request_sync(buffer, 'textDocument/codeAction', {
    textDocument = { uri = vim.uri_from_bufnr(buffer) },
    range = { start = { line = 7, character = 0 }, ['end'] = { line = 7, character = 20 } },
    context = { diagnostics = {} },
  }, 5000)
  local fix
  for _, action in ipairs(answers and answers[client] and answers[client].result or {}) do
    if action.title == 'Insert ";"' then fix = action end
  end
  check('quick fix offered', fix ~= nil, answers)
  if fix then
    vim.lsp.util.apply_workspace_edit(fix.edit, 'utf-16')
    check('";" inserted', vim.api.nvim_buf_get_lines(buffer, 6, 7, false)[1] ==
      'expression = expression "+" term | term ;', vim.api.nvim_buf_get_lines(buffer, 6, 7, false))
    local function has_stray()
      for _, d in ipairs(vim.diagnostic.get(buffer)) do
        if d.code == 'stray-equals' then return true end
      end
      return false
    end
    vim.wait(60000, function() return not has_stray() end, 20)
    check('stray "=" mended', not has_stray(), vim.diagnostic.get(buffer))
  end

  -- Rename "factor" from a use on line 8: every use and the rule follow.
  vim.api.nvim_win_set_cursor(0, { 8, 15 })
  vim.lsp.buf.rename('operand')
  vim.wait(60000, function()
    return vim.api.nvim_buf_get_lines(buffer, 9, 10, false)[1]:find('^operand') ~= nil
  end, 20)
  local lines = vim.api.nvim_buf_get_lines(buffer, 0, -1, false)
  check('renamed everywhere', lines[8] == 'term       = operand ( "*" operand )* ;' and
    lines[10]:find('^operand     = number') ~= nil and lines[10]:find('"-" operand ;$') ~= nil,
    lines)

  -- A page or a sample that would be the server's own output or input is
  -- refused, and the messages stay in step: the next request is answered.
  local uri = vim.uri_from_bufnr(buffer)
  for _, command in ipairs({
    { command = 'rdgen.diagram', arguments = { { uri = uri, path = '/dev/stdout' } } },
    { command = 'rdgen.try', arguments = { { uri = uri, samplePath = '/dev/stdin' } } },
  }) do
    answers = vim.lsp.buf_request_sync(buffer, 'workspace/executeCommand', command, 5000)
    local result = answers and answers[client] and answers[client].result
    check(command.command .. ' refused', result and result.status == 2 and
      result.errors:find('regular file', 1, true) ~= nil, answers)
  end
  answers = vim.lsp.buf_request_sync(buffer, 'workspace/executeCommand',
    { command = 'rdgen.try', arguments = { { uri = uri, sample = 'a' } } }, 5000)
  local tried = answers and answers[client] and answers[client].result
  check('rdgen.try after the refusals', tried and tried.status ~= nil, answers)

  vim.lsp.stop_client(client)
  vim.wait(60000, function() return vim.lsp.client_is_stopped(client) end, 20)
  check('client stopped', vim.lsp.client_is_stopped(client), client)
end)
if not ok then
  failed = failed + 1
  io.stderr:write('FAIL ' .. tostring(err) .. '\n')
end
finish()
