% magic(n) and a cheap check of its lines, timed over repeats; prints the
% median milliseconds per n.
ns = [1625 1624 1622];
reps = 15;
for n = ns
  t = zeros(1, reps);
  for k = 1:reps
    tic;
    M = magic(n);
    c = sum(M, 1);
    r = sum(M, 2);
    d = trace(M);
    a = sum(M(n:n-1:end-1));
    ok = all(c == c(1)) && all(r == c(1)) && d == c(1) && a == c(1);
    t(k) = toc;
  end
  if ~ok
    error('magic(%d) failed its check', n);
  end
  printf('octave magic(%d)+check: %.2f ms (median of %d)\n', n, 1000 * median(t), reps);
end
