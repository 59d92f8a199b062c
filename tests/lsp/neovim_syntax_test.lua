-- The Vim syntax file of editors/vim against the server's semantic tokens,
-- in headless Neovim: on every example and published grammar, each token
-- the server names has the kind of the syntax item at its first character;
-- and the file type, its detection and its words come from editors/vim.
-- Run by tests/lsp/run with RDGEN, RDGEN_SOURCE_DIR and RDGEN_GRAMMARS
-- (the files, one a line) in the environment.
local rdgen = os.getenv('RDGEN')
local root = os.getenv('RDGEN_SOURCE_DIR')
local failed = 0
local compared = 0

local function fail(message)
  failed = failed + 1
  if failed <= 20 then io.stderr:write('FAIL ' .. message .. '\n') end
end

local kind_of_item = {
  rdgenHeader = 'header', rdgenComment = 'comment', rdgenTerminal = 'terminal',
  rdgenAction = 'action', rdgenDefinition = 'name', rdgenName = 'name',
  rdgenOperator = 'operator',
}
local kind_of_type = {
  ['function'] = 'name', interface = 'name', string = 'terminal',
  macro = 'action', comment = 'comment', operator = 'operator',
  keyword = 'header',
}

local ok, err = pcall(function()
  vim.opt.runtimepath:prepend(root .. '/editors/vim')
  -- Detection started before the folder was on the path: start it again.
  vim.cmd('filetype off')
  vim.cmd('filetype plugin on')
  vim.cmd('syntax on')
  local client = vim.lsp.start_client({ name = 'rdgen', cmd = { rdgen, '--lsp' } })
  local legend
  for file in io.lines(os.getenv('RDGEN_GRAMMARS')) do
    vim.cmd('edit! ' .. vim.fn.fnameescape(file))
    local buffer = vim.api.nvim_get_current_buf()
    if vim.bo.filetype ~= 'rdgen' then fail(file .. ': file type ' .. vim.bo.filetype) end
    vim.lsp.buf_attach_client(buffer, client)
    vim.wait(60000, function()
      return vim.lsp.get_client_by_id(client).initialized
    end, 20)
    legend = legend or vim.lsp.get_client_by_id(client).server_capabilities
      .semanticTokensProvider.legend.tokenTypes
    local answers = vim.lsp.buf_request_sync(buffer, 'textDocument/semanticTokens/full',
      { textDocument = { uri = vim.uri_from_bufnr(buffer) } }, 10000)
    local data = answers and answers[client] and answers[client].result.data or {}
    if #data == 0 then fail(file .. ': no tokens') end
    local line, character = 0, 0
    for i = 1, #data, 5 do
      line = line + data[i]
      character = data[i] > 0 and data[i + 1] or character + data[i + 1]
      local text = vim.api.nvim_buf_get_lines(buffer, line, line + 1, true)[1]
      local column = vim.str_byteindex(text, character, true)
      local item = vim.fn.synIDattr(vim.fn.synID(line + 1, column + 1, 1), 'name')
      local want = kind_of_type[legend[data[i + 3] + 1]]
      if kind_of_item[item] ~= want then
        fail(string.format('%s:%d:%d %q: %s, the server says %s',
          vim.fn.fnamemodify(file, ':t'), line + 1, column + 1,
          text:sub(column + 1, column + 12), item, want))
      end
      compared = compared + 1
    end
  end
  -- A name takes its "-" whole: the word under the cursor is the rule.
  vim.api.nvim_buf_set_lines(0, 0, -1, true, { 'value-string = "x" ;' })
  vim.api.nvim_win_set_cursor(0, { 1, 8 })
  if vim.fn.expand('<cword>') ~= 'value-string' then
    fail('word under the cursor: ' .. vim.fn.expand('<cword>'))
  end
end)
if not ok then fail(tostring(err)) end
io.stderr:write(string.format('%d tokens compared, %d failed\n', compared, failed))
vim.cmd(failed == 0 and 'qall!' or 'cquit! 1')
