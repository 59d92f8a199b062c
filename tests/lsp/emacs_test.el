;;; emacs_test.el --- editors/emacs/rdgen-mode.el and eglot against rdgen --lsp  -*- lexical-binding: t -*-
;; Run by tests/lsp/run emacs in `emacs --batch' with rdgen on the PATH and
;; RDGEN_GRAMMARS (the grammars, one a line, in a folder that is a project)
;; in the environment.  On every grammar, each token of the server's
;; semantic tokens has the kind of the face font-lock gives its first
;; character; on the broken example, eglot's diagnostics hold the notes
;; that a client without related information cannot show elsewhere, and
;; hover answers in the plain text eglot asks for.
(require 'eglot)
(require 'rdgen-mode)

(defvar rdgen-test-failures 0)
(defvar rdgen-test-compared 0)

(defun rdgen-test-fail (format &rest args)
  (setq rdgen-test-failures (1+ rdgen-test-failures))
  (when (<= rdgen-test-failures 20)
    (message "FAIL %s" (apply #'format format args))))

(defun rdgen-test-kind-of-face (face)
  (pcase (if (consp face) (car face) face)
    ('rdgen-header-face "header")
    ('font-lock-comment-face "comment")
    ('font-lock-comment-delimiter-face "comment")
    ('font-lock-string-face "terminal")
    ('rdgen-action-face "action")
    ('font-lock-function-name-face "name")
    ('font-lock-variable-name-face "name")
    ('rdgen-operator-face "operator")
    (_ (format "%s" face))))

(defconst rdgen-test-kind-of-type
  '(("function" . "name") ("interface" . "name") ("string" . "terminal")
    ("macro" . "action") ("comment" . "comment") ("operator" . "operator")
    ("keyword" . "header")))

(defun rdgen-test-wait (predicate)
  (let ((until (+ (float-time) 120)))
    (while (and (not (funcall predicate)) (< (float-time) until))
      (accept-process-output nil 0.05))
    (funcall predicate)))

(defun rdgen-test-tokens (server legend)
  (let* ((answer (jsonrpc-request server :textDocument/semanticTokens/full
                                  (list :textDocument
                                        (eglot--TextDocumentIdentifier))))
         (data (plist-get answer :data))
         (line 0) (character 0))
    (when (zerop (length data)) (rdgen-test-fail "%s: no tokens" (buffer-name)))
    (font-lock-ensure)
    (dotimes (i (/ (length data) 5))
      (let ((dl (aref data (* 5 i))) (dc (aref data (1+ (* 5 i)))))
        (setq line (+ line dl) character (if (> dl 0) dc (+ character dc)))
        (let* ((at (eglot--lsp-position-to-point
                    (list :line line :character character)))
               (got (rdgen-test-kind-of-face (get-text-property at 'face)))
               (want (cdr (assoc (aref legend (aref data (+ 3 (* 5 i))))
                                 rdgen-test-kind-of-type))))
          (setq rdgen-test-compared (1+ rdgen-test-compared))
          (unless (equal got want)
            (rdgen-test-fail "%s:%d:%d %S: %s, the server says %s" (buffer-name)
                             (1+ line) (1+ character)
                             (buffer-substring at (min (point-max) (+ at 12)))
                             got want)))))))

(defun rdgen-test-broken (server)
  (flymake-start)
  (unless (rdgen-test-wait
           (lambda () (seq-some (lambda (d) (string-match-p "insert \";\" here"
                                                            (flymake-diagnostic-text d)))
                                (flymake-diagnostics))))
    (rdgen-test-fail "no note in the diagnostics: %S"
                     (mapcar #'flymake-diagnostic-text (flymake-diagnostics))))
  (let* ((hover (jsonrpc-request server :textDocument/hover
                                 (list :textDocument (eglot--TextDocumentIdentifier)
                                       :position (list :line 9 :character 2))))
         (contents (plist-get hover :contents)))
    (unless (and (equal (plist-get contents :kind) "plaintext")
                 (not (string-match-p "\\*\\*\\|```" (plist-get contents :value))))
      (rdgen-test-fail "hover: %S" contents))))

(condition-case error
    (let ((legend nil) (server nil))
      (with-temp-buffer
        (insert-file-contents (getenv "RDGEN_GRAMMARS"))
        (dolist (file (split-string (buffer-string) "\n" t))
          (with-current-buffer (find-file-noselect file)
            (unless (eq major-mode 'rdgen-mode)
              (rdgen-test-fail "%s opens in %s" file major-mode))
            (unless server
              ;; eglot finds the server through the mode's registration.
              (call-interactively #'eglot)
              (setq server (eglot-current-server))
              (setq legend (plist-get (plist-get (plist-get (eglot--capabilities server)
                                                            :semanticTokensProvider)
                                                 :legend)
                                      :tokenTypes)))
            (eglot--maybe-activate-editing-mode)
            (rdgen-test-tokens server legend)
            (when (string-suffix-p "broken.rdgen" file) (rdgen-test-broken server))))))
  (error (rdgen-test-fail "%S" error)))
(message "%d tokens compared, %d failed" rdgen-test-compared rdgen-test-failures)
(kill-emacs (if (zerop rdgen-test-failures) 0 1))
